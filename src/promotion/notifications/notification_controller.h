#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace qm {

/// Schedules reminders when the game goes to the background. Each absence that outlasts the main delay makes the next
/// reminders come later.
class NotificationController : public Component {
public:
    static Ref<NotificationController> Instance();

    /// Judges the last absence, and cancels every reminder.
    void StartState();
    void setNotification(int delay_seconds, const std::string& text, const std::string& title);
    void clearAllNotifications();

    // A double in the plain store, as a text that reads back to the same value. What is no number reads as 0.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static std::string DoubleToString(double target);
    static double StringToDouble(std::string_view target);

    // Only iOS has a use for these.
    void requestNotificationPermissionsIOS() {}
    void ResetAppBadgeIcon() {}
    void OnNotificationScheduleResult(bool res) {}

    static inline int notification_id = -1;
    static inline int notificationsScheduled = 0;

private:
    void onApplicationPause(bool paused) override;
    void checkIfNotificationWasShown();
    void scheduleReminders();

    static inline Ref<NotificationController> instance;
};

}  // namespace qm
