/*
 * Calls the static report functions and compares the lines they send with exact text. Each step
 * given to expectReports pairs a call with the lines it has to produce, so an empty list means the
 * call stays silent. The first word of a line is its channel: web, engine or game. The steps of a
 * test share stored counters and static settings, so moving or removing one step can change what
 * the later ones send.
 */
#include "analytics/ads_analytics.h"
#include "analytics/analytics_tutorials.h"
#include "analytics/asset_bundle_analytics.h"
#include "analytics/brain_cloud_analytics.h"
#include "analytics/reporting_fixture.h"

namespace qm {
namespace {

using Hub = AnalyticsController;

class Reporters : public ReportingTest {
protected:
    // Some report families stay silent until their stored switch is on, so the switches are turned
    // on before any test body runs.
    Reporters() { turnOnUserSwitches(); }
};

// The second reportTimeChallenge for level L has isFirstTime=false and no web line, because the
// first call already counted the event. The scores 2000000 and 2000001 bracket an upper limit: the
// first is still reported, the second sends nothing.
TEST_F(Reporters, Challenges) {
    AnalyticsSettings::REPORT_SCORE = true;
    expectReports({
        {[] { Hub::reportTimeChallenge("L", true, 1); },
         {R"(engine Score level="L" flowType="timeChallengeFinished" isFirstTime=true value=1 )"
          R"(totalTimePlayed=90.7 appVersion="1200_" firstAppVersion="1000_")",
          "web gameflow|L|_TCFinishedFirst|1"}},
        {[] { Hub::reportTimeChallenge("L", true, 5); },
         {R"(engine Score level="L" flowType="timeChallengeFinished" isFirstTime=false value=5 )"
          R"(totalTimePlayed=90.7 appVersion="1200_" firstAppVersion="1000_")"}},
        {[] { Hub::reportTimeChallengeGA("L", true, false, 1); },
         {"game progression|Start|TimeChallenge|L|1", "game design|Gameflow:L:StartedTC",
          "game design|Gameflow2:StartedTC:L"}},
        {[] { Hub::reportTimeChallengeGA("L", false, false, 70); },
         {"game progression|Fail|TimeChallenge|L|70", "game design|Gameflow:L:CompletedTC:Failed",
          "game design|Gameflow2:CompletedTC:Failed:L"}},
        {[] { Hub::reportScore("L", 2000000, "Rex", false); }, {"web score|L|Rex|2000000"}},
        {[] { Hub::reportScore("L", 2000001, "Rex", true); }, {}},
        {[] { Hub::reportScoreAdvanced("L", 70, "Rex", true, 50, 3); },
         {R"(engine Score level="L" score=70 record=50 isRecord=true attempts=3 character="Rex" )"
          R"(totalTimePlayed=90.7 appVersion="1200_")"}},
    });
}

// sendMessage finds a step by its text, so a renamed step method would still compile and fail only
// at run time. The number in the message is not the one reported: step5 sends 0openLevel.
TEST_F(Reporters, QuestStepsAreCalledByName) {
    // With callStep0OnStart off, the two messages below are the only steps in the exact
    // comparison.
    const Ref<Object> quest = game.load("- {name: Quest, SpecialReporter: {type: PuppyFood, callStep0OnStart: false}}");
    game.frames();
    quest->sendMessage("step2");
    quest->sendMessage("step5");
    EXPECT_EQ(reports.take("web"),
              (Reports{"web Specials|PuppyFood|2wrongFood|90", "web Specials|PuppyFood|0openLevel|90"}));
    // The first call sends five lines, the second two: the web line and the two Once lines go out
    // a single time, the plain OpenShed pair is repeated. A play time of 90.7 is cut to 90 in the
    // web line and in gameplayTime, but keeps its fraction in the game lines.
    expectReports({
        {[] { Hub::reportShedStep(4); },
         {"web Specials|OpenShed|4KeyTaken|90", R"(engine OpenShedOnce gameplayTime=90 step="4KeyTaken")",
          "game design|SpecialOnce:OpenShed:4KeyTaken|90.7", R"(engine OpenShed gameplayTime=90 step="4KeyTaken")",
          "game design|Special:OpenShed:4KeyTaken|90.7"}},
        {[] { Hub::reportShedStep(4); },
         {R"(engine OpenShed gameplayTime=90 step="4KeyTaken")", "game design|Special:OpenShed:4KeyTaken|90.7"}},
    });
}

TEST_F(Reporters, SharingAndAdverts) {
    // Presetting the count of BannerClickedTotal to 3 makes the banner click a repeated one, so no
    // first-click line is expected. The stored key is category and action joined without a
    // separator, InHouseAdBanner plus BannerClickedTotal. The value sent is still 1, not the
    // running count.
    expectReports({
        {[] { Hub::reportFacebookClicked("MainMenu"); },
         {"web social|facebook_ClickedFirst|MainMenu|1", "web social|facebook_ClickedTotal|MainMenu|1"}},
        {[] { Hub::reportFacebookClicked("MainMenu"); }, {"web social|facebook_ClickedTotal|MainMenu|1"}},
        {[] { Hub::reportLeaderboardsButtonAuthed("MainMenu"); },
         {"web leaderboards|leaderboards_ClickedAuthedFirst|MainMenu|1",
          "web leaderboards|leaderboards_ClickedAuthedTotal|MainMenu|1"}},
        {[] { Hub::reportFacebookTry("u1"); }, {"web social|facebook link post|u1|u1"}},
        {[] { PrefsKeysAnalytics::setEventsReported("InHouseAdBannerBannerClickedTotal", 3); }, {}},
        {[] { Hub::reportInHouseAdBanner("ad", "game", true, false, "tex", "NONE"); },
         {"web InHouseAdBanner|BannerClickedTotal|Park|1", "web InHouseAdBanner|BannerClickedTotal|tex|1",
          "web InHouseAdBanner|BannerClickedTotal|game|1", "web InHouseAdBanner|BannerClickedTotal|ad|1",
          "web InHouseAdBanner|BannerClickedTotal|Total|1"}},
        {[] { Hub::reportInHouseAdLoadGraphicsFailure("ad", "tex"); },
         {"web InHouseAdConnection|LoadGraphicFailed|tex_id_ad|1"}},
        {[] { AdsAnalytics::reportCorvelAdCompleted(3); },
         {"web Ads|AdCompletedCorvel|3|1", R"(engine AdCompletedCorvel DisplayCnt="Daily_3")",
          "game design|Ad:Completed:Corvel:3"}},
        {[] { Hub::reportRater(false, 2, false); },
         {"web Rater|RaterDisplayed|2|1", "web Rater|RaterDisplayed|Park|1", "web Rater|RaterDisplayed|LevelsLoaded|0",
          "web Rater|RaterDisplayed|TimePlayed|90", "web Rater|RaterDisplayed|MultiGamesWon|0",
          "web Rater|RaterDisplayed|MultiGamesCompleted|0", "web Rater|RaterDisplayed|MultiplayerTimePlayed|0"}},
    });
}

TEST_F(Reporters, Downloads) {
    // The bundle error and finished reports round halves to the even number: 2.5 is sent as 2 and
    // 3.5 as 4. The completed and app-quit reports send thousandths, so 2.5 becomes 2500 and 1
    // becomes 1000. Presetting leftAppTotal removes the plain leftAppFirst lines but not those of
    // leftAppFirst1200, because counters with the version in their name are separate.
    expectReports({
        {[] { AssetBundleAnalytics::reportBundleDownloadError("pack", 2.5f, "404"); },
         {"web AssetBundles|BundleDownloadErrorFirst|pack|2",
          "web AssetBundles|BundleDownloadErrorcodesFirst|pack_404|2", "web AssetBundles|BundleDownloadError|pack|2",
          "web AssetBundles|BundleDownloadErrorcodes|pack_404|2"}},
        {[] { AssetBundleAnalytics::reportBundleDownloadFinished("pack", 3.5f); },
         {"web AssetBundles|BundleDownloadFinished|pack|4"}},
        {[] { Hub::reportBundleDownloadCompleted(2.5f, "mirror"); },
         {"web bundleDownload|completedFirst|1200|2500", "web bundleDownload|completedTotal|1200|2500",
          "web bundleDownload|completedFirst1200|mirror|2500", "web bundleDownload|completedTotal1200|mirror|2500"}},
        {[] { PrefsKeysAnalytics::setEventsReported("bundleDownloadleftAppTotal", 1); }, {}},
        {[] { Hub::reportBundleDownloadAppQuit(1, 40, "url"); },
         {"web bundleDownload|leftAppTotal|1200|1000", "web bundleDownload|leftAppTotal_progress|1200|40",
          "web bundleDownload|leftAppFirst1200|1200|1000", "web bundleDownload|leftAppFirst1200|url|1",
          "web bundleDownload|leftAppFirst_progress1200|1200|40", "web bundleDownload|leftAppTotal1200|1200|1000",
          "web bundleDownload|leftAppTotal1200|url|1", "web bundleDownload|leftAppTotal_progress1200|1200|40"}},
    });
}

TEST_F(Reporters, FunnelStepsAreSentOnce) {
    // A repeat with the same display number sends nothing. The night-level step is counted once
    // for all levels together: after HOME has been reported, GARDEN is silent.
    expectReports({
        {[] { AnalyticsTutorials::timeToUpgradeBoughtCharacter(1, "Rex"); },
         {"web TimeToUpgrade|BoughtCharacter|1|1", "web TimeToUpgrade|BoughtCharacterCharacter|1_Rex|1",
          "engine TTuBoughtCharacter displayNumber=1"}},
        {[] { AnalyticsTutorials::timeToUpgradeBoughtCharacter(1, "Rex"); }, {}},
        {[] { AnalyticsTutorials::timeToUpgradeLevelOpenedAfter(2, "Rex", HOME); },
         {"web TimeToUpgrade|LevelOpened|2|1", "web TimeToUpgrade|LevelOpened|2_House_0_0|1",
          "engine TTuLevelOpened displayNumber=2"}},
        {[] { AnalyticsTutorials::timeToUpgradeDisplayedError(); },
         {"web TimeToUpgrade|upgradeDisplayedEror|First|1", "engine TTuError",
          "web TimeToUpgrade|upgradeDisplayedEror|Total|1"}},
        {[] { AnalyticsTutorials::nightModeUnlockedNightLevelOpened(HOME); },
         {"web NightMode|NightLevelOpen|House_0_0|1", R"(engine NMlevelOpen Level="House_0_0")"}},
        {[] { AnalyticsTutorials::nightModeUnlockedNightLevelOpened(GARDEN); }, {}},
    });
    EXPECT_TRUE(PrefsKeys::getBoughtNotPlayed());
}

TEST_F(Reporters, BackendOperations) {
    // With REPORT_BRAINCLOUD off, only the engine line is sent and the attempt is not counted, so
    // the next attempt still says isFirst=true. Failures and successes have separate counters: the
    // preset failure makes the merge error isFirst=false, yet the success after it is a first one.
    expectReports({
        {[] { AnalyticsSettings::REPORT_BRAINCLOUD = false; }, {}},
        {[] { BrainCloudAnalytics::reportAuthenticateTry(); }, {"engine AuthTry isFirst=true"}},
        {[] { AnalyticsSettings::REPORT_BRAINCLOUD = true; }, {}},
        {[] { BrainCloudAnalytics::reportAuthenticateTry(); },
         {"engine AuthTry isFirst=true", "web BrainCloud|AuthenticateFirst|Try|1",
          "web BrainCloud|AuthenticateTry|Try|1"}},
        {[] { PrefsKeysAnalytics::setEventsReported("BrainCloudMergeAccount__Fail", 1); }, {}},
        {[] { BrainCloudAnalytics::reportMergeAccountError(403, 40307); },
         {R"(engine MergeAccResult isSuccess=false isFirst=false reasonCode="reason 40307")",
          "web BrainCloud|MergeAccountFail|Fail|1", "web BrainCloud|MergeAccountFailErrors|reason 40307|1"}},
        {[] { BrainCloudAnalytics::reportMergeAccountSuccess(); },
         {R"(engine MergeAccResult isSuccess=true isFirst=true reasonCode="reason 0")",
          "web BrainCloud|MergeAccountFirst|Success|1", "web BrainCloud|MergeAccountSuccess|Success|1"}},
    });
}

}  // namespace
}  // namespace qm
