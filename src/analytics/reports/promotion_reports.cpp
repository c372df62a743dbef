/*
 * Reports clicks on social, leaderboard and achievement buttons, the rating prompt, and the
 * display, clicks and loading of in-house ads, nearly all as web hits. The public methods mostly
 * choose a category, an action and a switch, and leave the rest to the helpers at the top. Those
 * helpers check the switches before they move a counter, then send a "First" hit where it applies
 * and a "Total" hit each time. Ad loading and the rating prompt keep no counters.
 */
#include <fmt/format.h>

#include "analytics/analytics_controller.h"
#include "analytics/reporting.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {

using namespace reporting;

namespace {

// "social" with "twitter_Clicked" is counted in "socialtwitter_ClickedTotal". The first click
// sends "twitter_ClickedFirst" and "twitter_ClickedTotal", later ones the second alone. The
// counter ignores the scene, so a first click happens once over all scenes.
void reportClick(const std::string& category, const std::string& action, const std::string& sceneName) {
    firstAndTotal(category + action + "Total",
                  [&](const std::string& word) { hit(category, action + word, sceneName); });
}

// Three switches must agree: the global one, the family passed in, and the player's own for social
// reports.
void reportSocial(bool family, const std::string& action, const std::string& sceneName) {
    if (enabled(family) && UserSwitches::socialReporting.get(WEB)) reportClick("social", action, sceneName);
}

void reportLeaderboards(bool family, const std::string& action, const std::string& sceneName) {
    if (enabled(family) && UserSwitches::leaderboardsReporting.get(WEB)) reportClick("leaderboards", action, sceneName);
}

void reportCampaign(const std::string& category, const std::string& format, bool clicked, const std::string& eventName,
                    const std::string& picture, const std::string& gameName, const std::string& adID) {
    if (!enabled(Settings::REPORT_ADS)) return;
    const std::string kind = format + (clicked ? "Clicked" : "Displayed");
    // Without a named event, the scene on show takes its place as the label, so this hit has a
    // label either way.
    const std::string place = eventName.empty() || eventName == "NONE" ? currentScene() : eventName;
    firstAndTotal(category + kind + "Total", [&](const std::string& word) {
        // Each word is sent under five labels, so the first display of a kind makes ten hits and a
        // later one five. The label "Total" gives a sum over all places, pictures and games.
        for (const std::string& label : {place, picture, gameName, adID, std::string("Total")})
            hit(category, kind + word, label);
    });
}

// Reads the ad switch alone, not the global one, and sends a hit for each call.
void reportCampaignLoading(const std::string& action, const std::string& label) {
    if (Settings::REPORT_ADS) hit("InHouseAdConnection", action, label);
}

}  // namespace

void AnalyticsController::reportTwitterShareClicked(const std::string& sceneName) {
    reportSocial(Settings::REPORT_SOCIAL, "twitter_ShareClicked", sceneName);
}

void AnalyticsController::reportTwitterClicked(const std::string& sceneName) {
    reportSocial(Settings::REPORT_SOCIAL, "twitter_Clicked", sceneName);
}

void AnalyticsController::reportFacebookClicked(const std::string& sceneName) {
    reportSocial(Settings::REPORT_SOCIAL, "facebook_Clicked", sceneName);
}

void AnalyticsController::reportFacebookShareClicked(const std::string& sceneName) {
    reportSocial(Settings::REPORT_SOCIAL, "facebook_ShareClicked", sceneName);
}

void AnalyticsController::reportFacebookShareSuccess(const std::string& sceneName) {
    reportSocial(Settings::REPORT_SOCIAL, "facebook_ShareSuccess", sceneName);
}

void AnalyticsController::reportFacebookShareRewarded(const std::string& sceneName) {
    reportSocial(Settings::REPORT_SOCIAL, "facebook_ShareRewarded", sceneName);
}

void AnalyticsController::reportEveryplayButtonClicked(const std::string& sceneName) {
    reportSocial(Settings::REPORT_SOCIAL, "everyplay_Clicked", sceneName);
}

void AnalyticsController::reportEveryplayReplayClicked(const std::string& sceneName) {
    reportSocial(Settings::REPORT_SOCIAL, "everyplay_Replay", sceneName);
}

void AnalyticsController::reportMoregamesClicked(const std::string& sceneName) {
    // No family switch belongs to this button, so `true` leaves the decision to the global switch
    // and the player's own.
    reportSocial(true, "moregames_Clicked", sceneName);
}

void AnalyticsController::reportLeaderboardsButtonClicked(const std::string& sceneName) {
    reportLeaderboards(Settings::REPORT_ACHIEVEMENTS, "leaderboards_Clicked", sceneName);
}

void AnalyticsController::reportLeaderboardsButtonAuthed(const std::string& sceneName) {
    // This click hangs on the social switch, whereas the plain leaderboard click hangs on the
    // achievements switch, so one can be reported without the other.
    reportLeaderboards(Settings::REPORT_SOCIAL, "leaderboards_ClickedAuthed", sceneName);
}

void AnalyticsController::reportAchievementsButtonClicked() {
    if (!enabled(Settings::REPORT_ACHIEVEMENTS)) return;
    // Here the word travels as the label and the action stays the same, unlike in reportClick. The
    // counter's name is a stored key: changing it would make the next click a first one again.
    firstAndTotal("leaderboardsAchievementsClickednew",
                  [](const std::string& word) { hit("leaderboards", "AchievementsClicked", word); });
}

void AnalyticsController::reportFacebookTry(const std::string& facebook_userid) {
    if (!enabled(Settings::REPORT_SOCIAL)) return;
    // Goes to the sinks as a social hit instead of through `hit`, and no counter is kept, so
    // repeated tries are all sent.
    analyticsSinks().socialHit("facebook link post", facebook_userid, facebook_userid);
}

void AnalyticsController::reportRater(bool clicked, int displayCount, bool fromMulti) {
    if (!enabled(Settings::REPORT_RATER)) return;
    // The first two entries carry their information in the label and count 1 each: a third display
    // gives label "3" with value 1. The others name a statistic and carry it as the value.
    const std::pair<std::string, int> statistics[] = {
        {std::to_string(displayCount), 1},
        {currentScene(), 1},
        {"LevelsLoaded", PrefsKeysMain::getLevelsLoaded()},
        {"TimePlayed", secondsPlayed()},
        {"MultiGamesWon", PrefsKeysMultiplayer::getMultiplayerRoundsWon()},
        {"MultiGamesCompleted", PrefsKeysMultiplayer::getMultiplayerRoundsCompleted()},
        {"MultiplayerTimePlayed", multiplayerSecondsPlayed()},
    };
    for (const auto& [label, value] : statistics)
        hit("Rater", clicked ? "RaterYesClicked" : "RaterDisplayed", label, value);
}

void AnalyticsController::reportInHouseAdBanner(const std::string& adID, const std::string& gameName, bool clicked,
                                                bool isInterstitial, const std::string& texName,
                                                const std::string& eventName) {
    // The category stays "InHouseAdBanner" for both formats. An interstitial shown by this route
    // has the action "InterstitialDisplayed" plus the word, and so stays apart from those of
    // reportInHouseAdInterstitial.
    reportCampaign("InHouseAdBanner", isInterstitial ? "Interstitial" : "Banner", clicked, eventName, texName, gameName,
                   adID);
}

void AnalyticsController::reportInHouseAdInterstitial(const std::string& adID, const std::string& gameName,
                                                      bool clicked, const std::string& texNameInterstitial,
                                                      const std::string& eventName) {
    reportCampaign("InHouseAdInterstitial", "Interstitial", clicked, eventName, texNameInterstitial, gameName, adID);
}

// Attempt, success and failure are separate actions with the same label, so they can be compared
// for each ad.
void AnalyticsController::reportInHouseAdLoadAdDataAttempt(const std::string& adID) {
    reportCampaignLoading("LoadAdDataAttempted", adID);
}

void AnalyticsController::reportInHouseAdLoadAdDataSuccess(const std::string& adID) {
    reportCampaignLoading("LoadAdDataSucceeded", adID);
}

void AnalyticsController::reportInHouseAdLoadAdDataFailure(const std::string& adID) {
    reportCampaignLoading("LoadAdDataFailed", adID);
}

void AnalyticsController::reportInHouseAdLoadGraphicsAttempt(const std::string& adID, const std::string& graphicName) {
    // The label joins both names: graphic "cover" of ad "7" gives "cover_id_7". The success and
    // failure reports must build it the same way to stay comparable.
    reportCampaignLoading("LoadGraphicAttempted", graphicName + "_id_" + adID);
}

void AnalyticsController::reportInHouseAdLoadGraphicsSuccess(const std::string& adID, const std::string& graphicName) {
    reportCampaignLoading("LoadGraphicSucceeded", graphicName + "_id_" + adID);
}

void AnalyticsController::reportInHouseAdLoadGraphicsFailure(const std::string& adID, const std::string& graphicName) {
    reportCampaignLoading("LoadGraphicFailed", graphicName + "_id_" + adID);
}

}  // namespace qm
