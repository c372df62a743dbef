/*
 * Brings a player just short of each achievement and then to it, and checks what the game
 * services, toasts, reports and list screens show. The conditions are a table of setters and
 * values, run one by one in separate runs, because an unlocked achievement would otherwise spill
 * over into the next. The leaderboard tests instead keep one data folder over several launches, so
 * that stored scores can be compared. An achievement is looked up by its Android id, which also
 * names its row on the screen.
 */
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "analytics/analytics_settings.h"
#include "economy/achievements_android.h"
#include "economy/catalogue/main_characters.h"
#include "flow/scoring/point_controller.h"
#include "platform/core/enum_names.h"
#include "platform/services/game_services.h"
#include "platform/widgets/label.h"
#include "promotion/leaderboards/gp_game_services.h"
#include "promotion/leaderboards/leaderboard_id_maker.h"
#include "state/config_data.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"
#include "support/level_visit.h"
#include "support/menu_visit.h"
#include "support/report_reader.h"
#include "support/separate_run.h"

namespace qm {
namespace {

using Id = AchievementsController::AchievementId;
using enum AchievementsController::AchievementId;
using enum PrefsKeys::StuffType;
using Online = PrefsKeysMultiplayer;

constexpr int ACHIEVEMENT_COUNT = 45;

AchievementsController& achievements() {
    return *AchievementsController::Instance();
}

bool isUnlocked(Id id) {
    return gameServices().isUnlocked(AchievementsAndroid::GetAchiementAndroidId(id));
}

// Initializes the game services on top of a level visit and runs two frames before a condition is
// tried.
class Connected : public LevelVisit {
public:
    Connected() {
        GPGameServices::Instance()->init();
        frames(2);
    }
};

/// `reach` brings the player to a value; the achievement comes with `enough`, and not with `tooLittle`.
struct Condition {
    Id id;
    std::function<void(int)> reach;
    int enough;
    // Given explicitly where `enough - 1` would not do. Dog 13 counts for the same award as dog
    // 12, so its counterexample is dog 14.
    int tooLittle = enough - 1;
};

std::vector<Condition> conditions() {
    // Wraps a setter so that the achievements are evaluated again right after the value is
    // written; writing alone unlocks nothing.
    const auto stored = [](auto store) {
        return [=](int value) {
            store(value);
            achievements().UpdateWithEmailAuthenticated();
        };
    };
    // Applies the change to the first `count` levels of the list. at() throws when the list is
    // shorter than that.
    const auto inLevels = [=](auto store) {
        return stored([=](int count) {
            for (int index = 0; index < count; ++index) store(Levels::Instance()->levels.at(index));
        });
    };
    const auto starred = [=](int stars) { return inLevels([=](LevelData& level) { level.levelPrefs.stars = stars; }); };
    const auto starsIn = [=](const char* level) { return stored([=](int stars) { markPlayed(level, stars); }); };
    const auto owning = [=](PrefsKeys::StuffType type) { return stored([=](int number) { markOwned(type, number); }); };
    // Splits the total over the three stores, so it is reached only if all of them are counted:
    // 300,000 becomes 297,000 + 2,000 + 1,000, and 299,999 falls short by one.
    const auto points = stored([](int total) {
        PrefsKeys::setTotalPointsFreePlay(total - 3000);
        PrefsKeys::setTotalPointsTimeChallenge(2000);
        Online::setTotalPointsMultiplayer(1000);
    });
    const auto time = stored([](int seconds) { PrefsKeysMain::setTotalTimePlayed(static_cast<float>(seconds)); });
    const auto gold = stored([](int total) { PrefsKeysMain::setTotalGoldCollected(total); });
    const auto dogs = stored([](int count) {
        for (int dog = 0; dog < count; ++dog) markOwned(Character, dog);
    });
    const auto played = stored([](int rounds) { Online::setMultiplayerRoundsCompleted(rounds); });
    const auto won = stored([](int rounds) { Online::setMultiplayerRoundsWon(rounds); });
    const auto streak = stored([](int rounds) { Online::gamesWonInTheRow.set(rounds); });
    const auto wonLevels = inLevels(
        [](LevelData& level) { PrefsKeys::setLevelKeyInt(level.levelParams, PrefsKeys::LevelKey::MultiRoundsWon, 1); });
    const auto playedLevels = inLevels([](LevelData& level) { level.levelPrefs.played = true; });
    // Not wrapped in `stored`, because this call is itself the evaluation that follows a round.
    const auto winningWith = [](int dog) {
        achievements().UpdateAfterMultiplayerRound(MainCharacters::Instance()->character(dog), true);
    };

    // The level counts also single out one level, since the list is filled from its start:
    // OneStarShopAtNight comes with the tenth level and not with the first nine. For the hats and
    // glasses the number is the item and not an amount, so hat 5 earns Pirate and must not earn
    // Punk.
    std::vector<Condition> all = {
        {PlayTheGame, playedLevels, 1},
        {PlayNightMode, playedLevels, 8},
        {OneStarAnyLevel, starsIn("Garden_2_0"), 1},
        {OneStarEachLevel, starred(1), 13},
        {OneStarShopAtNight, starred(1), 10},
        {EarnThreeStars1, starsIn("Map_0_0"), 3},
        {EarnThreeStars2, starred(3), 5},
        {EarnThreeStars3, starred(3), 13},
        {Swag, owning(Glasses), 2},
        {Pirate, owning(Hat), 5},
        {Punk, owning(Hat), 7, 5},
        {TotalPoints1, points, 300'000},
        {TotalPoints2, points, 3'000'000},
        {TotalPoints3, points, 30'000'000},
        {TimePlayed1, time, 600},
        {TimePlayed2, time, 3'600},
        {TimePlayed3, time, 18'000},
        {TimePlayed4, time, 108'000},
        {TotalGold1, gold, 5'000},
        {TotalGold2, gold, 40'000},
        {TotalGold3, gold, 300'000},
        {DogsOwned1, dogs, 2},
        {DogsOwned2, dogs, 8},
        {DogsOwned3, dogs, 20},
        {MultiplayerWin, won, 1},
        {MultiplayerWinEachLevel, wonLevels, 13},
        {MultiplayerWinCollie, winningWith, 12},
        {MultiplayerWinCollie, winningWith, 13, 14},
        {MultiplayerWinBulldog, winningWith, 14},
        {MultiplayerWinBulldog, winningWith, 15, 16},
        {MultiplayerWinWolf, winningWith, 20},
        {MultiplayerWinWolf, winningWith, 21, 16},
        {MultiplayerWinsInRow1, streak, 3},
        {MultiplayerWinsInRow2, streak, 10},
        {MultiplayerRoundsPlayed1, played, 20},
        {MultiplayerRoundsPlayed2, played, 100},
        {MultiplayerRoundsPlayed3, played, 300},
        {MultiplayerRoundsWon1, won, 20},
        {MultiplayerRoundsWon2, won, 100},
        {MultiplayerRoundsWon3, won, 300},
    };
    // These are submitted as a percentage by the level itself and not derived from stored values,
    // so 99 must leave them locked and 100 unlock them.
    for (const Id deed : {EatTheMeal, RideTheVacuumCleaner, OpenTheFridge, StartTheLawnmower, DestroyTheWaterTower,
                          StopTheGig, Pyromaniac, ShepherdsDog}) {
        all.push_back(
            {deed, [=](int percent) { achievements().SubmitAchievement(static_cast<float>(percent), deed); }, 100});
    }
    return all;
}

TEST(Achievements, EachComesExactlyWithItsCondition) {
    std::set<std::string> covered;
    for (const Condition& condition : conditions()) {
        // Filled outside the separate run, so that the count is still there at the end. The set
        // drops repeats: the 48 conditions cover 45 awards, as three dogs' awards are tried with
        // two dogs each.
        covered.insert(AchievementsAndroid::GetAchiementAndroidId(condition.id));
        separateRun([&] {
            SCOPED_TRACE(enumName(condition.id));
            Connected game;
            // The smaller value has to come first, because an unlocked achievement stays unlocked
            // and owned items add up.
            condition.reach(condition.tooLittle);
            EXPECT_FALSE(isUnlocked(condition.id));
            condition.reach(condition.enough);
            EXPECT_TRUE(isUnlocked(condition.id));
        });
    }
    EXPECT_EQ(covered.size(), ACHIEVEMENT_COUNT);
}

TEST(Achievements, AreReportedWithoutAConnectionAndNotAtAllWhenSwitchedOff) {
    const TemporaryFolder folder;
    Playthrough game({.dataFolder = folder.path()});
    // Set before the menu is reached, so the services are out of reach while the game starts up.
    gameServices().available = false;
    game.waitForScene("MainMenu");
    AnalyticsSettings::REPORT_ACHIEVEMENTS = true;
    ReportReader reports;
    // Empties what the start has reported, so that the next take returns only what the submission
    // adds.
    reports.take();
    achievements().SubmitAchievement(100, Punk);
    // The report goes out although the award itself stays locked.
    EXPECT_EQ(reports.take(), Reports{"web leaderboards|AchievementCompletedFirst|quill_award_000014|0"});
    EXPECT_FALSE(isUnlocked(Punk));

    // Switched off, the submission does not even leave a report.
    ConfigData::ACHIEVEMENTS_ENABLED = false;
    achievements().SubmitAchievement(100, Pirate);
    EXPECT_EQ(reports.take(), Reports{});
}

TEST(Achievements, TheScreenListsEveryOneAndAToastComesOnlyOnce) {
    Playthrough game = Playthrough::atMenu();
    achievements().SubmitAchievement(100, MultiplayerWinEachLevel);
    achievements().SubmitAchievement(100, Punk);
    // Two awards in a row share one toast: the first title is up after 1 s and the second has
    // followed 3 s later.
    EXPECT_EQ(game.wait(1s).label("Toast/Title"), "My Territory");
    EXPECT_EQ(game.wait(3s).label("Toast/Title"), "Punk Pup");
    // Punk is already unlocked, so a further submission must stay silent.
    achievements().SubmitAchievement(100, Punk);
    EXPECT_FALSE(game.wait(3s).shows("Toast"));

    EXPECT_EQ(game.click("Achievements").frames().label("Tally"), "2/45");
    for (int number = 0; number < ACHIEVEMENT_COUNT; ++number) {
        // Turning the number into an id relies on the ids running from 0 to 44 without a gap.
        const Object& row = objectNamed(AchievementsAndroid::GetAchiementAndroidId(Id(number)));
        EXPECT_EQ(row.findBelow("Earned")->activeSelf(), isUnlocked(Id(number)));
    }
    EXPECT_FALSE(game.press(Key::Escape).shows("AchievementsScreen"));
}

TEST(Leaderboards, AChallengesScoreReachesItsLevelsBoardWhichKeepsTheBest) {
    const TemporaryFolder folder;
    const std::string board = LeaderboardIDMaker::getLeaderboardIdForLevel(levelNamed("House_0_0"));
    // The better score comes first, so the 6000 read at the end shows that the best is kept and
    // not the latest.
    for (const int score : {6000, 2500}) {
        separateRun([&] {
            Playthrough game = Playthrough::inChallenge("House_0_0", {.dataFolder = folder.path()});
            EXPECT_TRUE(isUnlocked(PlayTheGame));
            game.wait(119s);
            // Set late in the round, so that little is left to play before the popup that ends it.
            PointController::Instance()->setPoints(score);
            game.waitForWidget("RecordPopup").wait(1s);
            EXPECT_TRUE(isUnlocked(OneStarAnyLevel));
        });
    }
    Playthrough game = Playthrough::atMenu({.dataFolder = folder.path()});
    game.click("Leaderboards").wait(1s);
    EXPECT_EQ(game.label(board + "/Score"), "6000");
    for (const LevelData& level : Levels::Instance()->levels) {
        const std::string id = LeaderboardIDMaker::getLeaderboardIdForLevel(level.levelParams);
        // Map_0_0 is the one level without a board; its id is empty and there is no row to look
        // for.
        EXPECT_EQ(id.empty(), level.levelParams == levelNamed("Map_0_0"));
        if (id.empty()) continue;
        EXPECT_EQ(objectNamed(id).findBelow("Title")->get<Label>()->key(), level.displayName);
    }
}

TEST(Leaderboards, DamagedRecordsAreOwnedUpToAndSetAside) {
    const TemporaryFolder folder;
    // JSON that breaks off in the middle, put in place before the game starts and reads it.
    std::ofstream(folder.path() / "game_services.json") << "{\"scores\": [";
    Playthrough game = Playthrough::atMenu({.dataFolder = folder.path()});
    // The click needs the dialog to be there, so this checks both that the damage is reported and
    // that Ok closes the message.
    EXPECT_FALSE(game.click("Dialog/Ok").shows("Dialog"));
    // The damaged file is kept under another name instead of being lost.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "game_services.json.unreadable"));
}

}  // namespace
}  // namespace qm
