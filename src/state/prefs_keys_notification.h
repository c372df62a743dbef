#pragma once

#include <string_view>

namespace qm {

/// The keys of the come-back notifications. Their values are plain, not obscured: read them through prefs().
class PrefsKeysNotification {
public:
    static constexpr std::string_view notification_show_count_v100_key = "notification_show_count_v100";
    static constexpr std::string_view last_notification_delay_key = "last_notification_delay";
    static constexpr std::string_view last_pause_timestamp_key = "last_pause_timestamp";
    static constexpr std::string_view ask_about_notif_permission_ios_key = "ask_notif_permission_ios";

    /// On a fresh store, true once.
    static bool getAskAboutNotifPermission();
    static void setAskAboutNotifPermission(bool value);
};

}  // namespace qm
