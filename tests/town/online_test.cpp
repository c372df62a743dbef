/*
 * Lets the autopilot play a level in an offline room for two rounds, with a scene reset after
 * each, to check that points can still be scored after a reset.
 */
#include "multiplayer/multiplayer_scene_initializer.h"
#include "multiplayer/network_player.h"
#include "state/prefs_keys_main.h"
#include "support/autopilot/autopilot.h"
#include "support/online_visit.h"
#include "town/town.h"

namespace qm {

void canBePlayedInARoomAndAgainAfterAReset(const ShippedLevel& level) {
    Playthrough game = Playthrough::atMenu();
    PrefsKeysMain::setFirstLaunch(false);
    startOfflineRoom(game, level.name, false);
    game.wait(5s);

    for (const char* round : {"the first round", "the round after a reset"}) {
        // Read anew each round, so the goal is 1000 further points whatever the reset leaves.
        const int before = NetworkPlayer::MyInstance()->Score();
        Autopilot pilot(game);
        const auto hasScored = [&] {
            // The condition also drives the dog, one step each time the wait asks it.
            pilot.steer();
            return NetworkPlayer::MyInstance()->Score() >= before + 1000;
        };
        game.waitUntil(fmt::format("1000 points in {}", round), hasScored, 90s);
        MultiplayerSceneInitializer::Instance()->ResetScene();
        game.wait(2s);
    }
}

}  // namespace qm
