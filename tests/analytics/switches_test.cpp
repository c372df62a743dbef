/*
 * Tests what decides whether a report goes out at all: the stored user switches, which start-up
 * turns on and a cloud login partly turns off, and the static settings, which govern families of
 * reports. The bare fixture leaves the switches alone so that start-up can be watched; tests that
 * need them on call turnOnUserSwitches. Most comparisons take whole lists, so an extra line fails
 * as well as a missing one. reportEverything is the common workload of the family and sink tests.
 */
#include "analytics/ads_analytics.h"
#include "analytics/analytics_tutorials.h"
#include "analytics/asset_bundle_analytics.h"
#include "analytics/brain_cloud_analytics.h"
#include "analytics/multiplayer/multiplayer_analytics_controller.h"
#include "analytics/reporting_fixture.h"
#include "analytics/sinks/game_analytics_controller.h"
#include "backend/ab_test_settings.h"
#include "platform/core/files.h"
#include "platform/prefs/prefs.h"

namespace qm {
namespace {

using Hub = AnalyticsController;
using Online = MultiplayerAnalyticsController;
using Settings = AnalyticsSettings;
using Switches = ReportingTest;
using testing::IsEmpty;

TEST_F(Switches, AFirstStartAnnouncesThemAndASecondDoesNot) {
    // The second start finds the current version 1200 stored and announces nothing. Turning on a
    // switch that is already on is silent for social reporting, while the time milestone switch
    // announces itself again.
    expectReports({
        {[] { Hub::switchReportsAtStartUp(); },
         {"web behaviour|gameflow|GameflowReportingEnabled|1", "web behaviour|sceneLaunched|sceneReportingEnabled|1",
          "web behaviourReportingEnabled|behaviourReportingEnabled|behaviourReportingEnabled|1",
          "web social|SocialReportingEnabled|SocialReportingEnabled|1",
          "web starsReportingEnabled|starsReportingEnabled|starsReportingEnabled|1",
          "web starsReportingEnabledV2|starsReportingEnabledV2|starsReportingEnabledV2|1",
          "web TimeMilestone|TimeMilestoneReportingEnabled|1200|1",
          "engine ReportingEnabled gameflow=true behaviour=true scenes=false stars=true leaderboards=false "
          R"(timeMilestones=true appVersion="1200_" firstAppVersion="1000_")"}},
        {[] { PrefsKeysMain::setLastVersion(1200); }, {}},
        {[] { Hub::switchReportsAtStartUp(); }, {}},
        {[] { Hub::enableSocialReporting(true); }, {}},
        {[] { Hub::enableTimeMilestoneReporting(true); }, {"web TimeMilestone|TimeMilestoneReportingEnabled|1200|1"}},
    });
}

TEST_F(Switches, AnUpdateFromAnOldInstallReportsPastPlay) {
    turnOnUserSwitches();
    // 1100 is older than the running 1200, so start-up treats this launch as an update and replays
    // what the saved level data holds.
    PrefsKeysMain::setLastVersion(1100);
    // The five launches are split into a first-time line with value 1 and one further line with
    // value 4. The single started challenge gives just first-time lines, as nothing is left over.
    Levels::Instance()->levels[0].levelPrefs = {.played = true, .timesPlayed = 5, .timeChallengesStarted = 1};
    expectReports({
        {[] { Hub::switchReportsAtStartUp(); },
         {"engine ReportingEnabled gameflow=false behaviour=true scenes=false stars=false "
          R"(leaderboards=false timeMilestones=false appVersion="1200_" firstAppVersion="1000_")",
          R"(engine Score level="House_0_0" flowType="launched" isFirstTime=true value=1 )"
          R"(totalTimePlayed=90.7 appVersion="1200_" firstAppVersion="1000_")",
          R"(engine Score level="House_0_0" flowType="launched" isFirstTime=false value=4 )"
          R"(totalTimePlayed=90.7 appVersion="1200_" firstAppVersion="1000_")",
          "game design|Gameflow:House_0_0:Launched", "game design|Gameflow2:Launched:LEVEL:House_0_0",
          "web gameflow|House_0_0|_launchedFirst|1",
          R"(engine Score level="House_0_0" flowType="timeChallengeStarted" isFirstTime=true value=1 )"
          R"(totalTimePlayed=90.7 appVersion="1200_" firstAppVersion="1000_")",
          "web gameflow|House_0_0|_TCStartedFirst|1"}},
    });
}

TEST_F(Switches, AnUpdateReplaysFinishedChallengesOnlyWhereSomeStarted) {
    // Replays one update and returns its lines. deleteAll has to come first: it would wipe the
    // switches and the version set after it, and counters left by an earlier replay would hide
    // first-time lines.
    const auto replayed = [this](int started, int finished) {
        prefs().deleteAll();
        turnOnUserSwitches();
        PrefsKeysMain::setLastVersion(1100);
        Levels::Instance()->levels[0].levelPrefs = {
            .played = true, .timesPlayed = 2, .timeChallengesStarted = started, .timeChallengesFinished = finished};
        Hub::switchReportsAtStartUp();
        return reports.take();
    };
    EXPECT_EQ(replayed(0, 3), replayed(0, 0));
    EXPECT_NE(replayed(2, 3), replayed(2, 0)) << "with some started, the finished ones are replayed too";
}

TEST_F(Switches, ReadingTheCloudSaveTurnsTheWebSetOff) {
    turnOnUserSwitches();
    // The login report adds held and spent gold: 30 + 12 gives totalGold 42.
    PrefsKeysMain::setGold(30);
    PrefsKeysMain::setTotalGoldSpent(12);
    expectReports({
        {[] { Hub::disableAnalyticsAfterLogin(); },
         {"web BrainCloudLogin|LoginServerAccount|TimePlayed|90",
          "web BrainCloudLogin|LoginServerAccount|MultiplayerTimePlayed|0",
          "web BrainCloudLogin|LoginServerAccount|totalGems|0", "web BrainCloudLogin|LoginServerAccount|totalGold|42"}},
        {[] { Hub::reportFacebookClicked("MainMenu"); }, {}},
        {[] { Hub::reportTimeMilestone(0); }, {}},
    });
    // A report held back by its switch is not counted either.
    EXPECT_EQ(PrefsKeysAnalytics::getEventsReported("socialfacebook_ClickedTotal"), 0);
    EXPECT_TRUE(PrefsKeysAnalytics::GetSceneReportingEnabled(false));
    EXPECT_TRUE(PrefsKeysAnalytics::GetGameflowReportingEnabled(true));
}

TEST_F(Switches, ActiveTestsAddTheSceneAndTheirVariants) {
    // Tests a and c share index 2, and the activation report carries C1 there; the index 3 of the
    // inactive test b does not appear.
    ABTestSettings::activeTests = {
        {true, false, "a", "A1", 2}, {false, false, "b", "B1", 3}, {true, false, "c", "C1", 2}};
    // A custom dimension stays attached to game reports until it is set to NONE, after which the
    // same call is sent without it.
    expectReports({
        {[] { Hub::reportActivateTest(2, "C1", "c"); }, {R"(web ABTestActivated|c|scene-Park|C1|1|{"2":"C1"})"}},
        {[] { GameAnalyticsController::setCustomDimension(2, "C1"); }, {}},
        {[] { GameAnalyticsController::reportButtonShown(3, ""); },
         {R"(game design|Missions:SeenButton|3.0|{"2":"C1"})"}},
        {[] { GameAnalyticsController::setCustomDimension(2, "NONE"); }, {}},
        {[] { GameAnalyticsController::reportButtonShown(3, ""); }, {"game design|Missions:SeenButton|3.0"}},
    });
}

/// One report of every family, twice, on fresh counters.
void reportEverything() {
    // The first pass sends the first-time lines and the second the repeated ones, so a switch that
    // covers just one of the two kinds is noticed.
    for (int time = 0; time < 2; ++time) {
        Hub::reportSceneLaunched("Menu");
        Hub::reportLevelLaunched("L", 1);
        Hub::reportScore("L", 1, "Rex", true);
        Hub::reportStarsAchieved("L", 1, 1);
        Hub::reportInteractionCompleted("bath", "L");
        Hub::reportBuy("hat", "Cap", 1, 0);
        Hub::reportAchievementCompleted("id");
        Hub::reportTimeMilestone(0);
        Hub::reportResourcesReceived("Partial", "Combo", 1, 0);
        Hub::reportResourcesReceived("Multiplayer", "L", 1, 0);
        Hub::reportTwitterClicked("Menu");
        Hub::reportRater(true, 1, false);
        AdsAnalytics::reportAdmobAdDisplayed(1);
        AssetBundleAnalytics::reportBundleDownloadStarted("pack");
        AnalyticsTutorials::nightModeUnlocked();
        BrainCloudAnalytics::reportReadFilesError(500, 7);
        Online::reportPhotonConnectionAttempt();
        // The family test's patterns look for these arguments: eu in Flow_eu, HOME as House, and
        // full from the next call in "Error full". Change them together.
        Online::reportQuickPlayCreateSuccess("eu", 1, 1, true, 2, HOME);
        Online::reportQuickPlayJoinFailure("eu", 1, 1, true, 2, "full");
    }
}

TEST_F(Switches, EachFamilySilencesExactlyItsOwnReports) {
    // Sends the workload from an empty store. Wiping resets the counters, without which a later
    // run would lack its first-time lines, but it also clears the switches, so these are turned on
    // after it.
    const auto sent = [this] {
        prefs().deleteAll();
        turnOnUserSwitches();
        reportEverything();
        return reports.take();
    };
    Settings::REPORT_SCORE = Settings::REPORT_INTERACTIONS = Settings::REPORT_ACHIEVEMENTS = true;
    const Reports everything = sent();

    // The references let the loop change the real settings. Families can contain others: the
    // ReadFilesFail pattern also matches ReadFilesFailErrors, so turning off the next attempts
    // must remove the error lines too.
    const std::pair<bool&, const char*> families[] = {
        {Settings::REPORT_SCENES, "SCENE|SceneOpen|sceneLaunched"},
        {Settings::REPORT_GAMEFLOW, "web gameflow"},
        {Settings::REPORT_SCORE, "highScore"},
        {Settings::REPORT_STARS, "AchievedFirstTime"},
        {Settings::REPORT_INTERACTIONS, "interactions"},
        {Settings::REPORT_BUY, "web buyItem"},
        {Settings::REPORT_ACHIEVEMENTS, "AchievementCompleted"},
        {Settings::REPORT_TIME_MILESTONE, "TimeMilestone"},
        {Settings::REPORT_RESOURCES_PARTIAL, "Partial"},
        {Settings::REPORT_RESOURCES_GAMEPLAY, "Source"},
        {Settings::REPORT_SOCIAL, "social"},
        {Settings::REPORT_RATER, "Rater"},
        {Settings::REPORT_ADS, "Admob"},
        {Settings::REPORT_BUNDLE, "AssetBundles"},
        {Settings::REPORT_UPGRADE_AND_NIGHTMODE, "NightMode|NMunlocked"},
        {Settings::REPORT_BRAINCLOUD_NEXT_ATTEMPTS, "ReadFilesFail"},
        {Settings::REPORT_BRAINCLOUD_ERRORS, "ReadFilesFailErrors"},
        {Settings::REPORT_PHOTON, "PhotonNetworking"},
        {Settings::REPORT_MULTIPLAYER, "BehaviourFlow"},
        {Settings::REPORT_MULTIPLAYER_DETAILS, "BehaviourFlow.*(Next|Error|House)"},
        {Settings::REPORT_MULTIPLAYER_ERRORS, "Error full"},
        {Settings::REPORT_MULTIPLAYER_LEVELS, "BehaviourFlow.*House"},
        {Settings::REPORT_MULTIPLAYER_REGIONS, "Flow_eu"},
    };
    for (const auto& [family, pattern] : families) {
        Reports others = everything;
        // A pattern that matches nothing would leave the full list as the expected one and prove
        // nothing about the setting.
        ASSERT_GT(std::erase_if(others, testing::Matches(testing::ContainsRegex(pattern))), 0u) << pattern;
        family = false;
        EXPECT_EQ(sent(), others) << pattern;
        // Each expected list assumes that a single family is off, so this one is turned back on
        // before the next round.
        family = true;
    }

    // Each accepts an empty list, so Contains is needed as well: ItemPurchased proves that other
    // reports still go out while the web, SceneOpen and TimeMilestone lines are gone.
    Settings::REPORTING_ENABLED = false;
    EXPECT_THAT(sent(),
                testing::AllOf(testing::Contains(testing::HasSubstr("ItemPurchased")),
                               testing::Each(testing::Not(testing::ContainsRegex("^web|SceneOpen|TimeMilestone")))));
}

TEST_F(Switches, UnwritableSinksLeaveTheCountersWorking) {
    // A plain file under the folder's name keeps the folder from being created, so the sinks have
    // nowhere to write.
    ASSERT_TRUE(writeFile(game.dataPath() / "analytics", "a file where the folder should be"));
    turnOnUserSwitches();
    reportEverything();
    game.frames();
    EXPECT_THAT(reports.take(), IsEmpty());
    // reportEverything launches level L twice, and both launches are counted although no line was
    // written.
    EXPECT_EQ(PrefsKeysAnalytics::getEventsReported("gameflowL_launchedTotal"), 2);
}

}  // namespace
}  // namespace qm
