#pragma once

#include <string>

#include "platform/services/analytics_sinks.h"

namespace qm {

struct LevelParams;

/// The hub of reporting, and the reporters of single-player play and of what surrounds it. Reports are fire-and-forget.
/// Whether one goes out depends on AnalyticsSettings and on the player's own switches in PrefsKeysAnalytics.
class AnalyticsController {
public:
    static constexpr int maxScoreValue = 2000000;

    /// The only way an event hit reaches the web sink.
    static void SendEventHitToGoogleAnalytics(const std::string& category, const std::string& action,
                                              const std::string& label, int val);
    static AnalyticsResult SendCorvelAnalyticsCustomEvent(const std::string& customEventName,
                                                          const EventData& eventData);
    static void SendCorvelAnalyticsEvent(const std::string& customEventName, const EventData& eventData = {});

    // The player's own switches.

    /// Sets the switches of a first run, or catches up on an install from before the engine sink. Call once per start,
    /// after the levels have been loaded; it ends by turning the scene reports on.
    static void switchReportsAtStartUp();
    /// The web sink's switches. Each announces being turned on.
    static void enableSocialReporting(bool enabled);
    static void enableGameflowReporting(bool enabled);
    static void enableSceneReporting(bool enabled);
    static void enableStarsReporting(bool enabled);
    static void enableStarsReportingV2(bool enabled);
    static void enableLeaderboardsReporting(bool enabled);
    static void enableBehaviourReporting(bool enabled);
    static void enableTimeMilestoneReporting(bool enabled);
    /// Turns on the engine sink's switches that are asked for; turns none off.
    static void enableReporting(bool gameflow, bool behaviour, bool scenes, bool stars, bool leaderboards,
                                bool timeMilestone);
    /// Reports the local progress at the first login. Changes no switch.
    static void disableAnalyticsBeforeLogin();
    /// Reports the progress read from the cloud. Such a player's firsts are long past, so those reports go off.
    static void disableAnalyticsAfterLogin();

    static void reportActivateTest(int dim, const std::string& activeVariant, const std::string& testID);
    static void reportDesactivateTest(int dim, const std::string& activeVariant, const std::string& testID);

    // Play (reports/gameplay_reports.cpp). A level is named by its level string.

    static void reportSceneLaunched(const std::string& sceneName);
    static void reportLevelLaunched(const std::string& levelName, int value);
    static void reportTimeChallenge(const std::string& levelName, bool isFinished, int value);
    static void reportTimeChallengeGA(const std::string& level, bool started, bool achievedOneStar, int score);
    static void reportScore(const std::string& level, int score_int, const std::string& characterName, bool isRecord);
    static void reportScoreAdvanced(const std::string& level, int score_int, const std::string& characterName,
                                    bool isRecord, int lastRecord, int TCFinishedThisLevel);
    static void reportStarsAchieved(const std::string& level, int starsCount, int timeChallengesFinished);
    /// `starsCount` is the stars held before the attempt; `attemptNr` counts from the last new star.
    static void reportStarsAttempt(const std::string& level, int starsCount, int attemptNr, bool isSuccess);
    static void reportInteractionCompleted(const std::string& interactionID, const std::string& level);
    static void reportPuppyStep(int step);
    static void reportShedStep(int step);
    static void reportAchievementCompleted(const std::string& id);
    static void reportTimeMilestone(int milestoneIndex);
    static void reportResourcesReceived(const std::string& sourceCategory, const std::string& sourceName, int gold,
                                        int gems);
    static void reportBuy(const std::string& category, const std::string& item_name, int gold, int gems);
    static void reportBuyCat(const std::string& category, int catNr);
    static void reportBuyLevel(const std::string& category, const LevelParams& level);

    // Sharing, adverts and the rating prompt (reports/promotion_reports.cpp).

    static void reportTwitterShareClicked(const std::string& sceneName);
    static void reportTwitterClicked(const std::string& sceneName);
    static void reportFacebookClicked(const std::string& sceneName);
    static void reportFacebookShareClicked(const std::string& sceneName);
    static void reportFacebookShareSuccess(const std::string& sceneName);
    static void reportFacebookShareRewarded(const std::string& sceneName);
    static void reportEveryplayButtonClicked(const std::string& sceneName);
    static void reportEveryplayReplayClicked(const std::string& sceneName);
    static void reportMoregamesClicked(const std::string& sceneName);
    static void reportLeaderboardsButtonClicked(const std::string& sceneName);
    static void reportLeaderboardsButtonAuthed(const std::string& sceneName);
    static void reportAchievementsButtonClicked();
    static void reportFacebookTry(const std::string& facebook_userid);
    static void reportRater(bool clicked, int displayCount, bool fromMulti);
    /// An `eventName` that is empty or "NONE" stands for the current scene.
    static void reportInHouseAdBanner(const std::string& adID, const std::string& gameName, bool clicked,
                                      bool isInterstitial, const std::string& texName, const std::string& eventName);
    static void reportInHouseAdInterstitial(const std::string& adID, const std::string& gameName, bool clicked,
                                            const std::string& texNameInterstitial, const std::string& eventName);
    static void reportInHouseAdLoadAdDataAttempt(const std::string& adID);
    static void reportInHouseAdLoadAdDataSuccess(const std::string& adID);
    static void reportInHouseAdLoadAdDataFailure(const std::string& adID);
    static void reportInHouseAdLoadGraphicsAttempt(const std::string& adID, const std::string& graphicName);
    static void reportInHouseAdLoadGraphicsSuccess(const std::string& adID, const std::string& graphicName);
    static void reportInHouseAdLoadGraphicsFailure(const std::string& adID, const std::string& graphicName);

    // Content-pack downloads, over all versions and per version (reports/download_reports.cpp).

    static void reportBundleDownloadStarted();
    static void reportBundleDownloadCompleted(float timeInSeconds, const std::string& sourceName);
    static void reportBundleDownloadAppQuit(float timeInSeconds, int progress, const std::string& url);
    static void reportBundleDownloadAppResume(float timeInSeconds, int progress);
};

}  // namespace qm
