/*
 * A lone guest plays with the bonus switched on by a server property, puts the dog on the present
 * in the room and collects it.
 */
#include "economy/daily_bonus/daily_bonus_collectible.h"
#include "multiplayer/online_test.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

using OnlineDailyBonus = OnlineTest;

TEST_F(OnlineDailyBonus, ThePresentWaitsInTheRoomWhenNoLevelWasMarked) {
    server.setProperties({{"DAILY_BONUS_ENABLED", "1"}});
    play(1, [](Guest&, Playthrough& game) {
        game.click("QuickPlay");
        waitForRoom(game);
        game.wait(3s);
        // Read before the present is touched, so that the check below sees the 250 and nothing
        // earned earlier.
        const int gold = PrefsKeysMain::getGold();
        placeDog(game, Object::findFirst<DailyBonusCollectible>()->object().position(), NO_ROTATION);

        game.waitForWidget("DailyBonus", 2s).click("DailyBonus/Collect").wait(3s);
        EXPECT_EQ(PrefsKeysMain::getGold(), gold + 250);
        EXPECT_FALSE(game.shows("DailyBonus") || Object::findFirst<DailyBonusCollectible>());
        EXPECT_TRUE(NetworkPlayer::MyInstance());
    });
}

}  // namespace
}  // namespace qm
