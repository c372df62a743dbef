/*
 * Plays one account in two games, each on its own server over a shared database, and checks that
 * progress made in the first turns up in the second. The first game registers, shops and finishes
 * a level inside a separate run, and its wallet is then read back through the first server. The
 * second starts in an empty data folder, signs in to the same account and must end up with the
 * same values.
 */
#include <gmock/gmock.h>

#include "flow/scoring/point_controller.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_main.h"
#include "support/account_client.h"
#include "support/account_visit.h"
#include "support/level_visit.h"
#include "support/menu_visit.h"
#include "support/separate_run.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

using StuffType = PrefsKeys::StuffType;
using StuffKey = PrefsKeys::StuffKey;

/// Two account servers on one database, each reached directly, as by games that were sent to different ones.
class TwoServers : public testing::Test {
protected:
    // Signs in afresh on each call, so it reports what the server has stored, not what a running
    // game holds. The account must already be registered.
    static Json saved(const TestBackend& server, const char* type) {
        return AccountClient(server)
            .signIn(REX_EMAIL, REX_PASSWORD)
            .data("readEntities", {{"entityType", type}})["entities"];
    }

    // Declared before the servers, which are built on it: members are constructed in this order
    // and destroyed in reverse, so the database outlives both.
    TestDatabase database;
    TestBackend first{database};
    TestBackend second{database};
};

TEST_F(TwoServers, ProgressMadeThroughOneArrivesThroughTheOtherInAFreshDataFolder) {
    const TemporaryFolder firstDevice;
    const TemporaryFolder secondDevice;
    separateRun([&] {
        Playthrough game = Playthrough::atMenu({.dataFolder = firstDevice.path(), .network = first.network()});
        openRegistration(game);
        ASSERT_EQ(submitRegistration(game, REX_EMAIL, REX_PASSWORD, REX_PASSWORD),
                  "rex@example.com is now your account!");
        PrefsKeysMain::setFirstLaunch(false);
        PrefsKeysMain::setGold(50'000);
        PrefsKeysMain::setGems(500);
        openShop(game);
        settle(game.click("DogsTab").click("Next").wait(1s).click("OnShow").click("BuyQuestion/Yes"));
        ASSERT_TRUE(PrefsKeys::getStuffParam(StuffType::Character, 1, StuffKey::Unlocked));

        Levels::Instance()->loadLevel(levelNamed("House_0_0"), true, true);
        game.waitForWidget("Timer").wait(110s);
        // This score comes back below as the level's record of 6000, with two stars.
        PointController::Instance()->setPoints(6000);
        settle(game.waitForWidget("RecordPopup"));
        ASSERT_EQ(PrefsKeys::getTimeChallengesFinished(), 1);
        ASSERT_EQ(PrefsKeys::loadLevelData(levelNamed("House_0_0")).stars, 2);
    });
    // What the first game saved, as the first server reads it back.
    const Json wallet = saved(first, "playerKeys")[0]["data"];

    Playthrough game = Playthrough::atMenu({.dataFolder = secondDevice.path(), .network = second.network()});
    const int startingGold = PrefsKeysMain::getGold();
    // If both amounts were equal, the gold check after signing in would pass even with nothing
    // transferred.
    ASSERT_NE(wallet["gold"], startingGold) << "the first game's progress must differ from a fresh player's";
    EXPECT_FALSE(PrefsKeys::getStuffParam(StuffType::Character, 1, StuffKey::Unlocked));
    openSignIn(game);
    EXPECT_EQ(submitSignIn(game, REX_EMAIL, REX_PASSWORD), "You are signed in as rex@example.com");
    settle(game);

    EXPECT_EQ(PrefsKeysMain::getGold(), wallet["gold"]);
    EXPECT_EQ(PrefsKeysMain::getGems(), wallet["gems"]);
    EXPECT_EQ(PrefsKeys::loadLevelData(levelNamed("House_0_0")).stars, 2);
    EXPECT_EQ(PrefsKeys::loadLevelData(levelNamed("House_0_0")).record, 6000);
    EXPECT_EQ(PrefsKeys::getTimeChallengesFinished(), 1);
    EXPECT_TRUE(PrefsKeys::getStuffParam(StuffType::Character, 1, StuffKey::Unlocked));
    EXPECT_EQ(saved(second, "characters")[0]["data"]["charactersList"][1]["unlocked"], true);
}

}  // namespace
}  // namespace qm
