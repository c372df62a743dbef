/*
 * Keeps reminders in memory and mirrors the waiting ones in a JSON file. schedule() and
 * cancelAll() only mark a change; endFrame() shows what is due while the application is paused,
 * then saves at most once. Desktop calls run on other threads, because they block.
 */
#include "platform/services/notifications/notification_scheduler.h"

#include <utility>

#include <gio/gio.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/wire/json.h"
#include "platform/core/calendar.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"

namespace qm {
namespace {

/// Blocks until the desktop has answered.
void showOnDesktop(const Notification& notification) {
    constexpr const char* SERVICE = "org.freedesktop.Notifications";
    constexpr int TIMEOUT_MILLISECONDS = 2000;
    GError* problem = nullptr;
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &problem)) {
        const char* title = notification.title.c_str();
        // The new variant has a floating reference that the call takes over, so it is not released
        // here. The null builders stand for empty arrays, and -1 leaves the display time to the
        // desktop.
        GVariant* arguments =
            g_variant_new("(susssasa{sv}i)", title, 0u, "", title, notification.text.c_str(), nullptr, nullptr, -1);
        GVariant* reply =
            g_dbus_connection_call_sync(bus, SERVICE, "/org/freedesktop/Notifications", SERVICE, "Notify", arguments,
                                        nullptr, G_DBUS_CALL_FLAGS_NONE, TIMEOUT_MILLISECONDS, nullptr, &problem);
        if (reply) g_variant_unref(reply);
        g_object_unref(bus);
    }
    // Covers a failed connection and a failed call alike.
    if (!problem) return;
    logWarning("Cannot show a notification: {}", problem->message);
    g_error_free(problem);
}

}  // namespace

NotificationScheduler::NotificationScheduler(std::filesystem::path path, bool attended)
    : file(std::move(path)), attended(attended) {
    for (const Json& entry : parseJson(readFile(file).value_or(""))) {
        const Json& due = memberOf(entry, "due");
        if (!due.is_number()) continue;
        // Ids are not stored but given anew, so they hold for one run only.
        waiting.push_back(
            {++lastId, textOf(memberOf(entry, "title")), textOf(memberOf(entry, "text")), due.get<double>()});
    }
}

int NotificationScheduler::schedule(std::string title, std::string text, double delaySeconds) {
    // The due time is absolute, so the delay goes on running while the game is closed.
    waiting.push_back({++lastId, std::move(title), std::move(text), calendar::unixSeconds() + delaySeconds});
    changed = true;
    return lastId;
}

void NotificationScheduler::cancelAll() {
    // Keeps an earlier mark, and adds none if there was nothing to cancel.
    changed |= !waiting.empty();
    waiting.clear();
}

void NotificationScheduler::endFrame() {
    // Comes before saving, so that reminders just shown leave the file in the same frame.
    if (runtime().applicationPaused()) showDue();
    if (std::exchange(changed, false) && !file.empty()) save();
}

void NotificationScheduler::showDue() {
    // The time is read once for both passes. Otherwise an entry could fall due in between and be
    // erased without being shown.
    const auto isDue = [now = calendar::unixSeconds()](const Notification& entry) { return entry.due <= now; };
    for (const Notification& entry : waiting) {
        if (!isDue(entry)) continue;
        delivered.push_back(entry);
        // The future is kept because its destructor would wait for the desktop and hold up the
        // frame. The thread has its own copy of the entry, which is erased below.
        if (attended) deliveries.push_back(std::async(std::launch::async, showOnDesktop, entry));
    }
    changed |= std::erase_if(waiting, isDue) > 0;
}

void NotificationScheduler::save() const {
    Json list = Json::array();
    for (const Notification& entry : waiting) {
        list.push_back({{"title", entry.title}, {"text", entry.text}, {"due", entry.due}});
    }
    if (!writeFile(file, writeJson(list))) logWarning("Cannot write {}", file.string());
}

}  // namespace qm
