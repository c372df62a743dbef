#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "analytics/sinks/game_analytics_spawner.h"
#include "flow/scoring/point_controller.h"
#include "platform/core/files.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_analytics.h"
#include "state/prefs_keys_main.h"
#include "support/playthrough.h"
#include "support/report_reader.h"
#include "support/separate_run.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* HOME = "House_0_0";
const std::string VERSIONS = R"(appVersion="2000_" firstAppVersion="2000_")";

/// Lets the clock run out on a score that is worth two stars.
void finishChallenge(Playthrough& game) {
    game.wait(119s);
    PointController::Instance()->setPoints(6000);
    game.waitForWidget("RecordPopup", 3s);
}

Reports without(Reports reports, const std::string& pattern) {
    std::erase_if(reports, testing::Matches(testing::ContainsRegex(pattern)));
    return reports;
}

TEST(ReportsInPlay, AFirstStartAnnouncesTheSwitchesAndASecondDoesNot) {
    const TemporaryFolder data;
    const Reports firstStart = {
        "web behaviour|gameflow|GameflowReportingEnabled|1",
        "web behaviour|sceneLaunched|sceneReportingEnabled|1",
        "web behaviourReportingEnabled|behaviourReportingEnabled|behaviourReportingEnabled|1",
        "web social|SocialReportingEnabled|SocialReportingEnabled|1",
        "web starsReportingEnabled|starsReportingEnabled|starsReportingEnabled|1",
        "web starsReportingEnabledV2|starsReportingEnabledV2|starsReportingEnabledV2|1",
        "web TimeMilestone|TimeMilestoneReportingEnabled|2000|1",
        "engine ReportingEnabled gameflow=true behaviour=true scenes=false stars=true leaderboards=false "
        "timeMilestones=true " +
            VERSIONS,
        "game design|Gameflow2:Launched:SCENE:Connect",
        R"(engine SceneOpen sceneName="Connect")",
        "web behaviour|sceneLaunched|Connect_launchedFirst|1",
        "game design|Gameflow2:Launched:SCENE:MainMenu",
        R"(engine SceneOpen sceneName="MainMenu")",
        "web behaviour|sceneLaunched|MainMenu_launchedFirst|1",
    };
    for (const int launch : {1, 2}) {
        std::filesystem::remove_all(data.path() / "analytics");
        separateRun([&] {
            Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});
            game.wait(1s);
            EXPECT_THAT(ReportReader().take(),
                        ElementsAreArray(launch == 1 ? firstStart : without(firstStart, "Enabled|launchedFirst")));
            EXPECT_EQ(PrefsKeysMain::getLaunchCnt(), launch);
            EXPECT_EQ(Object::findAll<GameAnalyticsService>().size(), 1u);
        });
    }
}

TEST(ReportsInPlay, AFinishedChallengeLeavesExactlyItsReportsAndCounters) {
    ReportReader reports;
    const auto chooseDog = [&] {
        PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character, 0);
        reports.take();
    };
    const auto gameflow = [](std::string_view step) {
        return fmt::format(R"(engine Score level="House_0_0" flowType="{}" isFirstTime=true value=1 )", step) +
               "totalTimePlayed=0.0 " + VERSIONS;
    };
    const auto firstStars = [](int stars) {
        return fmt::format(R"(engine StarsAchievedFirstTime level="House_0_0" stars={} attempts=1 )", stars) +
               R"(character="Biscuit" )" + VERSIONS;
    };

    Playthrough game = Playthrough::inChallenge(HOME, {.prepare = chooseDog});
    const Reports started = {
        "game design|Gameflow2:Launched:SCENE:Loading",
        R"(engine SceneOpen sceneName="Loading")",
        "web behaviour|sceneLaunched|Loading_launchedFirst|1",
        "game design|Gameflow2:Launched:SCENE:Home",
        R"(engine SceneOpen sceneName="Home")",
        "web behaviour|sceneLaunched|Home_launchedFirst|1",
        gameflow("launched"),
        "game design|Gameflow:House_0_0:Launched",
        "game design|Gameflow2:Launched:LEVEL:House_0_0",
        "web gameflow|House_0_0|_launchedFirst|1",
        "web Specials|PuppyFood|0openLevel|0",
        R"(engine PuppyFoodOnce gameplayTime=0 step="0openLevel")",
        "game design|SpecialOnce:PuppyFood:0openLevel|0.0",
        R"(engine PuppyFood gameplayTime=0 step="0openLevel")",
        "game design|Special:PuppyFood:0openLevel|0.0",
        gameflow("timeChallengeStarted"),
        "web gameflow|House_0_0|_TCStartedFirst|1",
        "game progression|Start|TimeChallenge|House_0_0|1",
        "game design|Gameflow:House_0_0:StartedTC",
        "game design|Gameflow2:StartedTC:House_0_0",
    };
    EXPECT_THAT(reports.take(), ElementsAreArray(started));

    finishChallenge(game);
    const std::vector<testing::Matcher<std::string>> finished = {
        gameflow("timeChallengeFinished"),
        "web gameflow|House_0_0|_TCFinishedFirst|1",
        "game progression|Complete|TimeChallenge|House_0_0|6000",
        "game design|Gameflow:House_0_0:CompletedTC:Succeeded",
        "game design|Gameflow2:CompletedTC:Succeeded:House_0_0",
        "web 1StarAchievedFirstTime|House_0_0|firstTimeStars|1",
        firstStars(1),
        "web 2StarsAchievedFirstTime|House_0_0|firstTimeStars|1",
        firstStars(2),
        StartsWith("web StarsAttempts0|House_0_0|0001_success|"),  // and the dog's strength
        StartsWith("web StarsAttempts0|House_0_0|0001_attempt|"),
        "game resource|Source|Gems|2.0|TimeChallege|Home",
        fmt::format("game resource|Source|Gold|{}.0|TimeChallege|Home", PrefsKeysMain::getGold()),
        StartsWith(R"(engine Score level="House_0_0" score=6000 record=0 isRecord=true attempts=1 )"
                   R"(character="Biscuit" totalTimePlayed=12)"),
    };
    EXPECT_THAT(reports.take(), ElementsAreArray(finished));

    EXPECT_EQ(PrefsKeysMain::getLevelsLoaded(), 1);
    EXPECT_EQ(PrefsKeys::getTimeChallengesStarted(), 1);
    EXPECT_EQ(PrefsKeys::getTimeChallengesFinished(), 1);
    EXPECT_EQ(PrefsKeys::getTotalPointsTimeChallenge(), 6000);
    EXPECT_NEAR(PrefsKeysMain::getTotalTimePlayed(), 122, 3);
    EXPECT_EQ(PrefsKeysMain::getTotalGoldCollected(), PrefsKeysMain::getGold());
    EXPECT_EQ(PrefsKeysMain::getTotalGemsCollected(), 2);
    for (const std::string sink : {"", "corvel"}) {
        for (const char* step : {"launched", "TCStarted", "TCFinished"}) {
            const std::string counter = sink + "gameflowHouse_0_0_" + step + "Total";
            EXPECT_EQ(PrefsKeysAnalytics::getEventsReported(counter), 1) << counter;
        }
    }
}

TEST(ReportsInPlay, TheFirstMilestoneComesAfterFiveMinutesAndOnlyOnce) {
    for (const float stored : {299.0f, 301.0f}) {
        separateRun([&] {
            ReportReader reports;
            const auto prepare = [&] { PrefsKeysMain::setTotalTimePlayed(stored); };
            Playthrough game = Playthrough::inLevel(HOME, {.prepare = prepare});
            const auto milestones = [&] { return reports.take("game design|TimeMilestone"); };
            const Reports first = {"game design|TimeMilestone:0005 min:Free|0.0"};

            game.wait(16s);
            EXPECT_EQ(milestones(), stored > 300 ? first : Reports()) << "at the regular check, from " << stored;
            game.wait(15s);
            EXPECT_THAT(milestones(), IsEmpty());
            // A pause stores the time played so far, which the next check then sees.
            game.click("Pause").click("Resume").wait(16s);
            EXPECT_EQ(milestones(), stored > 300 ? Reports() : first) << "after a pause, from " << stored;
        });
    }
}

TEST(ReportsInPlay, ASwitchThatTheServerTurnsOffSilencesExactlyItsReports) {
    const TestBackend server;
    const TemporaryFolder notes;
    // A launch has a process of its own, so it leaves what it sent in a file.
    const auto sentWith = [&](const std::map<std::string, std::string>& properties) {
        server.setProperties(properties);
        separateRun([&] {
            ReportReader reports;
            Playthrough game =
                Playthrough::inChallenge(HOME, {.network = server.network(), .prepare = [&] { reports.take(); }});
            finishChallenge(game);
            ASSERT_TRUE(writeFile(notes.path() / "sent", fmt::to_string(fmt::join(reports.take(), "\n"))));
        });
        Reports sent;
        std::ifstream lines(notes.path() / "sent");
        for (std::string line; std::getline(lines, line);) sent.push_back(line);
        return sent;
    };
    const Reports everything = sentWith({});

    const std::pair<const char*, const char*> switches[] = {
        {"ANALYTICS_REPORT_STARS", "AchievedFirstTime|StarsAttempts"},
        {"ANALYTICS_REPORTING_ENABLED", "^web |SCENE|SceneOpen|StarsAchieved|PuppyFood"},
    };
    for (const auto& [property, gated] : switches) {
        const Reports others = without(everything, gated);
        ASSERT_LT(others.size(), everything.size()) << property;
        EXPECT_THAT(sentWith({{property, "0"}}), ElementsAreArray(others)) << property;
    }
}

TEST(ReportsInPlay, AChallengeIsPlayedAndPaidWhenNoSinkCanBeWritten) {
    const TemporaryFolder data;
    ASSERT_TRUE(writeFile(data.path() / "analytics", "a file where the folder should be"));
    Playthrough game = Playthrough::inChallenge(HOME, {.dataFolder = data.path()});
    finishChallenge(game);

    EXPECT_THAT(ReportReader().take(), IsEmpty());
    EXPECT_EQ(game.wait(8s).label("RecordPopup/Total"), "6000");
    EXPECT_EQ(PrefsKeysMain::getGems(), 2);
    EXPECT_EQ(PrefsKeysAnalytics::getEventsReported("gameflowHouse_0_0_TCFinishedTotal"), 1);
}

}  // namespace
}  // namespace qm
