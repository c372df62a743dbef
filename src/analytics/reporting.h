#pragma once

#include <string>

#include "analytics/analytics_settings.h"
#include "analytics/sinks/corvel_analytics_controller.h"
#include "state/prefs_keys_analytics.h"
#include "state/prefs_keys_main.h"

/// The vocabulary that the reporters share. Only for the .cpp files of this folder.
namespace qm::reporting {

using Settings = AnalyticsSettings;
using UserSwitches = PrefsKeysAnalytics;

/// Which sink's set of the player's own switches is meant.
inline constexpr bool WEB = false;
inline constexpr bool ENGINE = true;

/// Whether a family's switch and the global one are both on.
inline bool enabled(bool family) {
    return Settings::REPORTING_ENABLED && family;
}

void hit(const std::string& category, const std::string& action, const std::string& label, int value = 1);
CorvelAnalyticsController& engineEvents();

/// Adds to a stored counter and tells whether it stood at 0.
bool countFirst(const std::string& counter, int amount = 1);

/// Counts, then calls `send("First")` if this is the first time, and `send("Total")` in any case.
void firstAndTotal(const std::string& counter, auto send) {
    if (countFirst(counter)) send(std::string("First"));
    send(std::string("Total"));
}

std::string currentScene();
/// Lifetime play time, rounded down.
int secondsPlayed();
int multiplayerSecondsPlayed();

}  // namespace qm::reporting
