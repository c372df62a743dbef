/*
 * Plays the multiplayer levels in an offline room. One test, run for every level listed at the
 * end, tries the starting places, drops the dog on the props and resets the scene, to see that the
 * places are clear and the props come back. The other checks that gold earned early in a game
 * survives the reload of the wallet. The helpers work on the playthrough handed to them, and
 * expectRoomToStand needs the room to have been entered already.
 */
#include "flow/levels/levels.h"

#include <gtest/gtest.h>

#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points.h"
#include "multiplayer/avatar/network_spawn_controller.h"
#include "multiplayer/multiplayer_gameflow_controller.h"
#include "multiplayer/multiplayer_scene_initializer.h"
#include "state/prefs_keys_main.h"
#include "support/online_visit.h"
#include "world/interactions/interaction.h"

namespace qm {
namespace {

void enterRoom(Playthrough& game, const std::string& level) {
    startOfflineRoom(game, level, true);
    waitForRoom(game);
    game.wait(4s);
}

void expectRoomToStand(Playthrough& game, const Object& spawn) {
    SCOPED_TRACE(spawn.name());
    // In the volume's own coordinates it reaches 0.5 from its middle along each axis, whatever its
    // size in the level. The largest of the three distances decides: (0.2, 0.49, 0.1) is inside,
    // (0.2, 0.6, 0.1) is not.
    const Vec3 inVolume = glm::abs(objectNamed("SafetyVolume").pointToLocal(spawn.position()));
    EXPECT_LT(std::max({inVolume.x, inVolume.y, inVolume.z}), 0.5f) << "it lies outside the safety volume";

    placeDog(game, spawn.position(), spawn.rotation());
    // Time enough for the dog to be pushed away or to knock something over, which would show as
    // distance or as points.
    game.wait(0.7s);
    EXPECT_LT(glm::distance(game.dog().position(), spawn.position()), 0.4f);
    EXPECT_EQ(PointController::Instance()->Points(), 0) << "a prop is in the way";
    // The checks above do not end the test, so the points are cleared to let the next place be
    // judged on its own.
    PointController::Instance()->setPoints(0);
}

class EveryLevelOnline : public testing::TestWithParam<const char*> {};

TEST_P(EveryLevelOnline, HasSixPlacesToStartAndGetsEveryPropBack) {
    Playthrough game = Playthrough::atMenu();
    enterRoom(game, GetParam());
    EXPECT_FALSE(Object::findFirst<Interaction>());

    const std::vector<Ref<NetworkSpawnPoint>> spawns = Object::findAll<NetworkSpawnPoint>();
    // Ends the test on a mismatch, since the first place is used again further down.
    ASSERT_EQ(spawns.size(), 6u);
    for (const Ref<NetworkSpawnPoint>& spawn : spawns) expectRoomToStand(game, spawn->object());

    // Drops the dog on every prop, which also sets off whatever else the level has in store for it.
    const std::vector<Ref<Points>> props = Object::findAll<Points>();
    for (const Ref<Points>& prop : props) {
        // An earlier drop may already have removed this prop, so the reference is checked before
        // it is used.
        if (prop) placeDog(game, prop->object().position(), NO_ROTATION);
        game.frames(4);
    }
    placeDog(game, spawns[0]->object().position(), NO_ROTATION);
    game.wait(3s);
    EXPECT_GT(PointController::Instance()->Points(), 6000) << "a thousand for each of six players";

    MultiplayerSceneInitializer::Instance()->ResetScene();
    game.wait(3s);
    // The list still has its full length from before the drops, even where its props are gone, so
    // it serves as the number to get back.
    EXPECT_GE(Object::findAll<Points>().size(), props.size());
}

// Props score two seconds before the level controller reloads the wallet: what they pay must add to the stored gold.
TEST(OnlineWallet, GoldPaidBeforeTheGameStartsAddsToWhatWasStored) {
    Playthrough game = Playthrough::atMenu();
    PrefsKeysMain::setGold(500);
    startOfflineRoom(game, "House_0_0", true);
    // Waits for the first moment at which both the controller and the scene are ready, which is
    // before the wallet is reloaded.
    game.waitUntil(
        "props to score",
        [] { return MultiplayerGameflowController::Instance() && GameState::Instance()->initializedScene; }, 60s);
    GameplayResources::Instance()->addGold(40, false, PrefsKeysMain::ResourcesSource::Combo);
    // Runs past the reload at two seconds. The stored gold and the live wallet must then agree on
    // 500 + 40 = 540; a reload that ignored the payment would give 500.
    game.wait(3s);
    EXPECT_EQ(PrefsKeysMain::getGold(), 540);
    EXPECT_EQ(GameplayResources::Instance()->Gold(), 540);
}

// The level names also name the tests, which works because they consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelOnline,
                         testing::Values("House_0_0", "Garden_0_0", "House_1_0", "Garden_2_0", "Garden_3_0",
                                         "Garden_4_0", "Map_0_0", "House_1000_0", "Garden_1000_0", "House_1001_0",
                                         "Garden_1002_0", "Garden_1003_0", "Garden_1004_0"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

}  // namespace qm
