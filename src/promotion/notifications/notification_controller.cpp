/*
 * Schedules reminders when the game is paused and judges the absence when it comes back. Pausing
 * stores the time and the main reminder's delay in the preferences; StartState() or resuming
 * compares them with the present time, raises the absence count if the delay was outlasted, and
 * cancels what is pending. The count then selects the next plan. As this state is in the
 * preferences, an absence can also be judged after a restart.
 */
#include "promotion/notifications/notification_controller.h"

#include <charconv>

#include "backend/lasting_singleton.h"
#include "platform/core/calendar.h"
#include "platform/prefs/prefs.h"
#include "platform/services/notifications/notification_scheduler.h"
#include "platform/widgets/localization.h"
#include "promotion/notifications/notification_config.h"
#include "state/config_data.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_notification.h"

namespace qm {
namespace {

using Config = NotificationConfig;

constexpr std::string_view COUNT = PrefsKeysNotification::notification_show_count_v100_key;
constexpr std::string_view DELAY = PrefsKeysNotification::last_notification_delay_key;
constexpr std::string_view TIMESTAMP = PrefsKeysNotification::last_pause_timestamp_key;
/// Only who has played for less gets the first, quick reminder.
constexpr float NEWCOMER_SECONDS = 300;

// Holds the delay as a function, so that TEST_MODE is read when a reminder is scheduled and not
// when these constants are made.
struct Reminder {
    int (*delay)();
    const char* key;
};

constexpr Reminder FAST{Config::Notification_delay_seconds_fast, Config::notification_key_fast};
constexpr Reminder MEDIUM{Config::Notification_delay_seconds_medium, Config::notification_key_medium};
constexpr Reminder SLOW{Config::Notification_delay_seconds_slow, Config::notification_key_slow};
constexpr Reminder MEGA_SLOW{Config::Notification_delay_seconds_mega_slow, Config::notification_key_mega_slow};
constexpr Reminder ULTRA_SLOW{Config::Notification_delay_seconds_ultra_slow, Config::notification_key_ultra_slow};

// `main` is a reference because scheduleReminders() recognises FAST by its address. It must refer
// to one of the constants above, never to a copy.
struct Plan {
    const Reminder& main;
    std::vector<Reminder> extras;
};

// Without a stored count, or with 0, the main reminder is FAST; 1 gives MEDIUM, 2 and 3 give SLOW,
// and 4 or more MEGA_SLOW. A negative count is treated like 1.
Plan planFor(std::optional<int> absences) {
    if (!absences) return {FAST, {MEGA_SLOW, MEDIUM, ULTRA_SLOW}};
    if (*absences == 0) return {FAST, {MEDIUM, MEGA_SLOW, ULTRA_SLOW}};
    if (*absences <= 1) return {MEDIUM, {ULTRA_SLOW}};
    return {*absences <= 3 ? SLOW : MEGA_SLOW, {ULTRA_SLOW}};
}

double timestamp() {
    return static_cast<double>(calendar::localTicks()) / calendar::TICKS_PER_SECOND;
}

}  // namespace

Ref<NotificationController> NotificationController::Instance() {
    return lastingSingleton(instance);
}

void NotificationController::StartState() {
    checkIfNotificationWasShown();
    object().keepAcrossScenes();
    clearAllNotifications();
}

void NotificationController::onApplicationPause(bool paused) {
    if (paused) return scheduleReminders();
    checkIfNotificationWasShown();
    clearAllNotifications();
}

void NotificationController::checkIfNotificationWasShown() {
    // Nothing to judge: no pause has been stored yet, or the last one has been judged already.
    if (!prefs().hasKey(TIMESTAMP) || !prefs().hasKey(DELAY)) return;
    // With a stored delay of 3600, a return after 3600 seconds does not count, but one after 3601
    // does.
    const bool wasShown = timestamp() - GetDouble(TIMESTAMP) > prefs().getInt(DELAY);
    // The count stops at INT_MAX instead of overflowing: INT_MAX is first lowered by one, then
    // raised again.
    if (wasShown && prefs().hasKey(COUNT)) prefs().setInt(COUNT, std::min(prefs().getInt(COUNT), INT_MAX - 1) + 1);
    prefs().deleteKey(TIMESTAMP);  // or every visit to the menu would count this absence again
}

void NotificationController::scheduleReminders() {
    if (!ConfigData::LOCAL_NOTIFICATION_ENABLED) return;
    SetDouble(TIMESTAMP, timestamp());
    // In the safe mode setNotification() does the clearing, right before it schedules.
    if (!ConfigData::NOTIFICATION_SAFE) clearAllNotifications();

    const auto absences = prefs().hasKey(COUNT) ? std::optional(prefs().getInt(COUNT)) : std::nullopt;
    const Plan plan = planFor(absences);
    const auto schedule = [this](const Reminder& reminder) {
        setNotification(reminder.delay(), localize(reminder.key), localize(Config::notification_title));
    };
    // A player on the FAST plan with 300 seconds or more of play gets no main reminder, just the
    // extras, and those not in the safe mode.
    if (&plan.main != &FAST || PrefsKeysMain::getTotalTimePlayed() < NEWCOMER_SECONDS) schedule(plan.main);
    if (!ConfigData::NOTIFICATION_SAFE) std::ranges::for_each(plan.extras, schedule);

    // Stored even if the main reminder was skipped, so the absence is still measured against this
    // delay.
    prefs().setInt(DELAY, plan.main.delay());
    // Creates the count at 0, which lets the next check raise it; a negative count is set to 1.
    if (!absences || *absences < 0) prefs().setInt(COUNT, absences ? 1 : 0);
}

// notification_id keeps the id of the latest reminder alone, while clearAllNotifications() cancels
// without needing ids.
void NotificationController::setNotification(int delay_seconds, const std::string& text, const std::string& title) {
    if (ConfigData::NOTIFICATION_SAFE) clearAllNotifications();
    notification_id = notificationScheduler().schedule(title, text, delay_seconds);
    ++notificationsScheduled;
}

void NotificationController::clearAllNotifications() {
    notificationsScheduled = 0;
    notificationScheduler().cancelAll();
}

void NotificationController::SetDouble(std::string_view key, double value) {
    prefs().setString(key, DoubleToString(value));
}

double NotificationController::GetDouble(std::string_view key, double defaultValue) {
    return StringToDouble(prefs().getString(key, DoubleToString(defaultValue)));
}

std::string NotificationController::DoubleToString(double target) {
    return fmt::format("{}", target);
}

double NotificationController::StringToDouble(std::string_view target) {
    double value = 0;
    // On text that is no number, or one out of range, from_chars leaves `value` untouched, hence
    // the 0.
    std::from_chars(target.begin(), target.end(), value);
    return value;
}

}  // namespace qm
