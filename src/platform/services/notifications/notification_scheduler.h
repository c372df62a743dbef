#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/core/service.h"
#include "platform/scene/system.h"

namespace qm {

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    /// In seconds since 1970.
    double due = 0;
};

/// Keeps reminders in a file, and shows each on the desktop when it falls due while the game is minimised.
class NotificationScheduler : public System, public Service<NotificationScheduler> {
public:
    /// Without a file it keeps nothing. One that is not `attended` only notes what it would show.
    NotificationScheduler(std::filesystem::path file, bool attended);

    /// Returns its id.
    int schedule(std::string title, std::string text, double delaySeconds);
    void cancelAll();

    const std::vector<Notification>& pending() const { return waiting; }
    const std::vector<Notification>& shown() const { return delivered; }

private:
    void endFrame() override;
    void showDue();
    void save() const;

    std::filesystem::path file;
    bool attended;
    std::vector<Notification> waiting;
    std::vector<Notification> delivered;
    std::vector<std::future<void>> deliveries;
    int lastId = 0;
    bool changed = false;
};

inline NotificationScheduler& notificationScheduler() {
    return NotificationScheduler::get();
}

}  // namespace qm
