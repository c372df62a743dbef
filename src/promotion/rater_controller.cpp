/*
 * Decides from stored counters whether to ask for a rating. Both checks share one asked count and
 * its limit, and saveRaterDisplayed() must follow each showing, since it raises that count and
 * stores the baselines for the next time.
 */
#include "promotion/rater_controller.h"

#include "analytics/analytics_controller.h"
#include "platform/services/device.h"
#include "state/config_data.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {

bool RaterController::shouldAskForRater(bool isrecord, int stars) {
    if ((recordRequired && !isrecord) || stars < starsRequired || PrefsKeysMain::getRaterYesWasClicked()) return false;
    const int asked = PrefsKeysMain::getRaterAskedCount();
    if (asked >= maxAskCount) return false;

    const std::int64_t levels = PrefsKeysMain::getLevelsLoaded();
    // Strictly more: with 12 required, the first question comes at 13 loaded levels. If shown
    // then, the next needs more than 60 further ones, so 74.
    if (asked == 0) return levels > requiredLevelLoadsFirstTime;
    return levels - PrefsKeysMain::getRaterWasAskedAtSceneCount() > requiredLevelLoadsNextTime;
}

bool RaterController::shouldAskForRaterInMainMenu() {
    const int asked = PrefsKeysMain::getRaterAskedCount();
    if (!showRaterInMenu || !ConfigData::MULTIPLAYER_ENABLED || asked >= maxAskCount) return false;

    const std::int64_t won = PrefsKeysMultiplayer::getMultiplayerRoundsWon();
    const std::int64_t played = PrefsKeysMultiplayer::getMultiplayerRoundsCompleted();
    if (asked == 0) return won >= requiredMultiWinsFirstTime || played >= requiredMultiRoundsFirstTime;
    // Wins or rounds suffice on their own. After a showing at 5 wins and 9 rounds, the next is due
    // at 17 wins or 49 rounds.
    return won - PrefsKeysMain::getRaterAskedLastMultiRoundsWon() >= requiredMultiWinsNextTime ||
           played - PrefsKeysMain::getRaterAskedLastMultiRoundsPlayed() >= requiredMultiRoundsNextTime;
}

void RaterController::saveRaterDisplayed(bool fromMulti) {
    // Kept for raterYesClicked(), which reports where the question was shown.
    isFromMulti = fromMulti;
    // Raised before the report below, which therefore includes this showing.
    PrefsKeysMain::increaseRaterAskedCount(1);
    // All baselines move, wherever the question was shown, so a showing in one place also delays
    // the other.
    PrefsKeysMain::setRaterWasAskedAtSceneCount(PrefsKeysMain::getLevelsLoaded());
    PrefsKeysMain::setRaterAskedLastMultiRoundsPlayed(PrefsKeysMultiplayer::getMultiplayerRoundsCompleted());
    PrefsKeysMain::setRaterAskedLastMultiRoundsWon(PrefsKeysMultiplayer::getMultiplayerRoundsWon());
    AnalyticsController::reportRater(false, PrefsKeysMain::getRaterAskedCount(), fromMulti);
}

void RaterController::raterYesClicked() {
    PrefsKeysMain::setRaterYesWasClicked(true);
    AnalyticsController::reportRater(true, PrefsKeysMain::getRaterAskedCount(), isFromMulti);
    device().openLink(androidRatingUrl + std::string(ConfigData::ANDROID_APP_ID));
}

}  // namespace qm
