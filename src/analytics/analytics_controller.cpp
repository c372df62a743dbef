/*
 * Routes reports to their sinks and keeps the player's switches for the report families. Web hits
 * pass through SendEventHitToGoogleAnalytics, while engine events go straight to analyticsSinks().
 * A switch holds one value for the web sink and another for the engine sink: the enable methods
 * with a single argument write the first, enableReporting the second. switchReportsAtStartUp picks
 * its path by the last version stored, and the two login methods send a snapshot of the stored
 * progress.
 */
#include "analytics/analytics_controller.h"

#include <fmt/format.h>

#include "analytics/general_stats_counter.h"
#include "analytics/reporting.h"
#include "analytics/sinks/google_analytics_client.h"
#include "backend/ab_test_settings.h"
#include "flow/levels/levels.h"

namespace qm {

using namespace reporting;

namespace {

constexpr int FIRST_VERSION_WITH_ENGINE_SINK = 1120;

/// True when this turns the switch on.
bool setWebSwitch(UserSwitches::Switch toggle, bool enabled) {
    // Must be read before the write below, or a change from off to on could no longer be told.
    // Turning on a switch that is already on gives false, so callers don't announce it again.
    const bool wasOn = toggle.get(WEB);
    toggle.set(enabled, WEB);
    return enabled && !wasOn;
}

void setAndAnnounceByName(UserSwitches::Switch toggle, bool enabled) {
    if (setWebSwitch(toggle, enabled)) hit(toggle.name, toggle.name, toggle.name);
}

/// True when this turns the switch on.
bool turnEngineSwitchOn(UserSwitches::Switch toggle, bool requested) {
    // A switch that is already on gives false too: the caller learns what this call changed, not
    // what is on. A request of false leaves the stored value alone.
    if (!requested || toggle.get(ENGINE)) return false;
    toggle.set(true, ENGINE);
    return true;
}

// Sends stored totals as values. A level played 10 times, with 4 time challenges started and 2
// finished, sends 10, 4 and 2. Each count is looked at only if the one before it is above zero.
void reportPastPlay(const LevelData& level) {
    const LevelPrefs& progress = level.levelPrefs;
    if (progress.timesPlayed <= 0) return;
    const std::string name = level.levelParams.makeString();
    AnalyticsController::reportLevelLaunched(name, progress.timesPlayed);
    if (progress.timeChallengesStarted <= 0) return;
    AnalyticsController::reportTimeChallenge(name, false, progress.timeChallengesStarted);
    if (progress.timeChallengesFinished > 0) {
        AnalyticsController::reportTimeChallenge(name, true, progress.timeChallengesFinished);
    }
}

// Two ints of 2000000000 would overflow if added as ints, which is undefined behaviour. A double
// holds 4000000000 exactly, and truncateToInt then brings the sum back to int.
int saturatingSum(int a, int b) {
    return truncateToInt(static_cast<double>(a) + b);
}

void reportLoginSnapshot(const std::string& action) {
    const std::string category = "BrainCloudLogin";
    hit(category, action, "TimePlayed", secondsPlayed());
    hit(category, action, "MultiplayerTimePlayed", multiplayerSecondsPlayed());
    // Spent plus still held stands for the amount ever gained: 300 gems spent and 50 in hand send
    // 350.
    hit(category, action, "totalGems", saturatingSum(PrefsKeysMain::getTotalGemsSpent(), PrefsKeysMain::getGems()));
    hit(category, action, "totalGold", saturatingSum(PrefsKeysMain::getTotalGoldSpent(), PrefsKeysMain::getGold()));
}

}  // namespace

void AnalyticsController::SendEventHitToGoogleAnalytics(const std::string& category, const std::string& action,
                                                        const std::string& label, int val) {
    if (!Settings::REPORTING_ENABLED) return;
    // While a test is active, the hit goes directly to the client with the active tests as
    // dimensions, and analyticsSinks() doesn't see it.
    if (ABTestSettings::getIfAnyTestIsActive()) {
        GoogleAnalyticsClient::SendEventHitWithDimensions(category, action, label, val, ABTestSettings::activeTests);
    } else {
        analyticsSinks().eventHit({category, action, label, val});
    }
}

AnalyticsResult AnalyticsController::SendCorvelAnalyticsCustomEvent(const std::string& customEventName,
                                                                    const EventData& eventData) {
    return analyticsSinks().customEvent(customEventName, eventData);
}

void AnalyticsController::SendCorvelAnalyticsEvent(const std::string& customEventName, const EventData& eventData) {
    SendCorvelAnalyticsCustomEvent(customEventName, eventData);
}

void AnalyticsController::switchReportsAtStartUp() {
    // With 0 stored, the switches get their first-run values. Versions 1 to 1119 get the behaviour
    // switch and a report of past play per level. From 1120 on, the stored switches stay as they
    // are.
    const int lastVersion = PrefsKeysMain::getLastVersion();
    if (lastVersion == 0) {
        for (auto enable :
             {enableGameflowReporting, enableSceneReporting, enableBehaviourReporting, enableSocialReporting,
              enableStarsReporting, enableStarsReportingV2, enableTimeMilestoneReporting}) {
            enable(true);
        }
        // For the engine sink, scenes and leaderboards are not asked for, although the loop above
        // has just turned scenes on for the web.
        enableReporting(true, true, false, true, false, true);
    } else if (lastVersion < FIRST_VERSION_WITH_ENGINE_SINK) {
        enableReporting(false, true, false, false, false, false);
        for (const LevelData& level : Levels::Instance()->levels) reportPastPlay(level);
    }
    GeneralStatsCounter::Instance()->enableAnalytics(true);
}

void AnalyticsController::enableSocialReporting(bool enabled) {
    if (setWebSwitch(UserSwitches::socialReporting, enabled))
        hit("social", "SocialReportingEnabled", "SocialReportingEnabled");
}

void AnalyticsController::enableGameflowReporting(bool enabled) {
    if (setWebSwitch(UserSwitches::gameflowReporting, enabled))
        hit("behaviour", "gameflow", "GameflowReportingEnabled");
}

void AnalyticsController::enableSceneReporting(bool enabled) {
    if (setWebSwitch(UserSwitches::sceneReporting, enabled)) hit("behaviour", "sceneLaunched", "sceneReportingEnabled");
}

void AnalyticsController::enableStarsReporting(bool enabled) {
    setAndAnnounceByName(UserSwitches::starsReporting, enabled);
}

void AnalyticsController::enableStarsReportingV2(bool enabled) {
    setAndAnnounceByName(UserSwitches::starsReportingV2, enabled);
}

void AnalyticsController::enableLeaderboardsReporting(bool enabled) {
    setAndAnnounceByName(UserSwitches::leaderboardsReporting, enabled);
}

void AnalyticsController::enableBehaviourReporting(bool enabled) {
    setAndAnnounceByName(UserSwitches::behaviourReporting, enabled);
}

// Doesn't compare with the former value, so every call with true sends the announcement, labelled
// with the current version.
void AnalyticsController::enableTimeMilestoneReporting(bool enabled) {
    UserSwitches::timeMilestoneReporting.set(enabled, WEB);
    if (enabled)
        hit("TimeMilestone", "TimeMilestoneReportingEnabled", std::to_string(PrefsKeysMain::getCurrentVersion()));
}

// The event marks as true only the switches that this call turned on, and it is sent even if there
// are none. C++ leaves the evaluation order of the arguments open, which doesn't matter here
// because each one touches a different switch.
void AnalyticsController::enableReporting(bool gameflow, bool behaviour, bool scenes, bool stars, bool leaderboards,
                                          bool timeMilestone) {
    engineEvents().sendReportingEnabled(turnEngineSwitchOn(UserSwitches::gameflowReporting, gameflow),
                                        turnEngineSwitchOn(UserSwitches::behaviourReporting, behaviour),
                                        turnEngineSwitchOn(UserSwitches::sceneReporting, scenes),
                                        turnEngineSwitchOn(UserSwitches::starsReporting, stars),
                                        turnEngineSwitchOn(UserSwitches::leaderboardsReporting, leaderboards),
                                        turnEngineSwitchOn(UserSwitches::timeMilestoneReporting, timeMilestone),
                                        PrefsKeysMain::getCurrentVersion(), PrefsKeysMain::getFirstVersion());
}

void AnalyticsController::disableAnalyticsBeforeLogin() {
    reportLoginSnapshot("LoginLocalAccount");
}

void AnalyticsController::disableAnalyticsAfterLogin() {
    reportLoginSnapshot("LoginServerAccount");
    // Only the web values are written from here on; the engine sink's values stay as they were.
    enableBehaviourReporting(false);
    enableGameflowReporting(false);
    enableLeaderboardsReporting(false);
    enableSceneReporting(true);
    enableSocialReporting(false);
    enableStarsReporting(false);
    enableStarsReportingV2(false);
    enableTimeMilestoneReporting(false);
}

void AnalyticsController::reportActivateTest(int dim, const std::string& activeVariant, const std::string& testID) {
    hit("ABTestActivated", testID, activeVariant);
}

void AnalyticsController::reportDesactivateTest(int dim, const std::string& activeVariant, const std::string& testID) {
    hit("ABTestDesactivated", testID, activeVariant);
}

}  // namespace qm
