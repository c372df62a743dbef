/*
 * The daily present is followed from the mark in the menu to its payment in a level, with the
 * server's clock shifted to make days pass. The server's time decides which day of the row is
 * offered, and collecting moves the row on. Relaunches on one data folder show that the row is
 * kept, and a table of visits covers its gaps and its restart. The last tests check where the
 * present stands and that the bonus depends on its switch.
 */
#include <gtest/gtest.h>

#include "backend/brain_cloud_connect.h"
#include "economy/daily_bonus/daily_bonus_collectible.h"
#include "economy/daily_bonus/daily_bonus_controller.h"
#include "flow/game_state.h"
#include "state/prefs_keys_main.h"
#include "support/account_visit.h"
#include "support/level_visit.h"
#include "support/menu_visit.h"
#include "support/separate_run.h"
#include "support/separate_runs.h"
#include "support/shipped_levels.h"
#include "support/test_backend.h"

namespace qm {
namespace {

constexpr int HOUR = 3600;

/// From the menu's mark, by the marked level, to the present in it. Gives the gold and the gems that it paid.
std::pair<int, int> fetchTheBonus(Playthrough& game) {
    markPlayed("House_0_0");
    game.waitForWidget("BonusMark", 2s);
    openLevelSelection(game);
    game.waitForWidget("House_0_0/BonusMark", 2s).click("House_0_0");
    game.waitForPlay().wait(3s);

    // Read before the present is touched, so that the difference at the end is the reward alone.
    // Since it is compared exactly, pressing Return after the click must not pay twice.
    const int gold = PrefsKeysMain::getGold();
    const int gems = PrefsKeysMain::getGems();
    // Puts the dog on the present, slightly above its position, instead of walking there; the
    // popup should then open and pause the game.
    game.dog().setPosition(Object::findFirst<DailyBonusCollectible>()->object().position() + Vec3(0, 0.1f, 0));
    game.waitForWidget("DailyBonus", 2s);
    EXPECT_TRUE(GameState::Instance()->pausedGame);
    game.click("DailyBonus/Collect").press(Key::Return).wait(3s);

    EXPECT_FALSE(game.shows("DailyBonus") || GameState::Instance()->pausedGame ||
                 Object::findFirst<DailyBonusCollectible>());
    EXPECT_EQ(game.label("HUD/Gold"), std::to_string(PrefsKeysMain::getGold()));
    return {PrefsKeysMain::getGold() - gold, PrefsKeysMain::getGems() - gems};
}

TEST(DailyBonus, FiveDaysPayTheirRewardsAcrossRelaunches) {
    const TestBackend server;
    const TemporaryFolder data;
    server.setProperties(
        {{"DAILY_BONUS_ENABLED", "1"}, {"Map_0_0_availableInMultiplayer", "0"}});  // only Home is drawn
    const std::pair<int, int> rewards[] = {{250, 0}, {500, 0}, {750, 0}, {1000, 0}, {0, 3}};
    SeparateRuns separateRuns;
    for (int day = 0; day < 5; ++day) {
        // Steps of 25 hours put each run in the next day: the fifth is at 100 hours, which is 4
        // days and 4 hours after the first.
        server.shiftClock(day * 25 * HOUR);
        separateRuns([&] {
            Playthrough game = Playthrough::atMenu({.dataFolder = data.path(), .network = server.network()});
            EXPECT_EQ(fetchTheBonus(game), rewards[day]) << "on day " << day + 1;
        });
    }
}

TEST(DailyBonus, TheRowFollowsTheServersDays) {
    const TestBackend server;
    Playthrough game = Playthrough::atMenu({.network = server.network()});
    struct Visit {
        int hour;
        int offered;
        bool collects;
    };
    // Hours count from the start, not from the previous visit, and hour / 24 gives the day.
    // Collecting at 23, day 0, lets 25, day 1, offer the second reward, while 47 is still day 1
    // and offers nothing. At 49 the third is left lying, so 73 begins again at 1.
    const Visit visits[] = {
        {0, 1, false},   {23, 1, true},  {23, 0, false},                 // it waits through its day, and pays once
        {25, 2, true},   {47, 0, false}, {49, 3, false}, {73, 1, true},  // an uncollected day ends the row
        {130, 1, true},                                                  // so does one without a visit
        {155, 2, true},  {179, 3, true}, {203, 4, true}, {227, 5, true}, {251, 1, false},  // round again
        {200, 0, false},  // a clock that went back gives nothing
    };
    for (const auto& [hour, offered, collects] : visits) {
        server.shiftClock(hour * HOUR);
        // The new sign-in lets the game notice the shifted clock; it has to settle before the row
        // is read.
        BrainCloudConnect::Instance()->TryAuthenticate();
        settle(game);
        EXPECT_EQ(DailyBonusController::DaysInRow(), offered) << "at hour " << hour;
        if (collects) DailyBonusController::collectReward();
    }
}

TEST(DailyBonus, ThePresentIsAFewStepsAheadInEveryPlaceOfTheTown) {
    const TestBackend server;
    std::set<std::string> visited;
    for (const ShippedLevel& level : shippedLevels()) {
        // Several levels can share a scene, and the first one found stands for them all.
        if (!visited.insert(level.scene).second) continue;
        SCOPED_TRACE(level.scene);
        separateRun([&] {
            const auto mark = [&] { DailyBonusController::setRewardInLevel(levelNamed(level.name)); };
            Playthrough game = Playthrough::inLevel(level.name, {.network = server.network(), .prepare = mark});
            // The present must not lie where the dog starts, or the popup would open untouched;
            // one second straight ahead has to reach it.
            EXPECT_FALSE(game.wait(0.5).shows("DailyBonus"));
            game.hold(Key::W, 1s).waitForWidget("DailyBonus", 1s);
        });
    }
}

TEST(DailyBonus, StaysOffUnlessTheServerSwitchesItOn) {
    const TestBackend server;
    // Sends no properties at all, so the switch is absent rather than set to 0. The bonus then
    // knows no time either.
    server.setProperties({});
    Playthrough game = Playthrough::atMenu({.network = server.network()});
    markPlayed("House_0_0");
    EXPECT_FALSE(settle(game).wait(1s).shows("BonusMark"));
    EXPECT_EQ(DailyBonusController::Time(), 0);
}

}  // namespace
}  // namespace qm
