/*
 * Sends web hits, fetches the engine's event controller and reads the stored counters and play
 * times that the reporters share.
 */
#include "analytics/reporting.h"

#include "analytics/analytics_controller.h"
#include "platform/scene/runtime.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm::reporting {

void hit(const std::string& category, const std::string& action, const std::string& label, int value) {
    AnalyticsController::SendEventHitToGoogleAnalytics(category, action, label, value);
}

CorvelAnalyticsController& engineEvents() {
    return *CorvelAnalyticsController::Instance();
}

bool countFirst(const std::string& counter, int amount) {
    // The new total equals the amount only if the counter stood at 0: 0 + 3 gives 3, while 2 + 3
    // gives 5.
    return PrefsKeysAnalytics::addEventsReported(counter, amount) == amount;
}

std::string currentScene() {
    return runtime().sceneName();
}

int secondsPlayed() {
    return floorToInt(PrefsKeysMain::getTotalTimePlayed());
}

int multiplayerSecondsPlayed() {
    return floorToInt(PrefsKeysMultiplayer::getMultiplayerTotalTimePlayed());
}

}  // namespace qm::reporting
