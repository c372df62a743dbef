/*
 * Keeps the notification permission question's flag as a plain 1 or 0 in the preference store.
 */
#include "state/prefs_keys_notification.h"

#include "platform/prefs/prefs.h"

namespace qm {

bool PrefsKeysNotification::getAskAboutNotifPermission() {
    if (prefs().hasKey(ask_about_notif_permission_ios_key))
        return prefs().getInt(ask_about_notif_permission_ios_key) == 1;
    // Storing 0 creates the key, so later calls return false until the setter stores true.
    setAskAboutNotifPermission(false);
    return true;
}

void PrefsKeysNotification::setAskAboutNotifPermission(bool value) {
    prefs().setInt(ask_about_notif_permission_ios_key, value ? 1 : 0);
}

}  // namespace qm
