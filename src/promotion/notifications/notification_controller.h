#pragma once

#include "platform/scene/singleton.h"

namespace qm {

/// Schedules the reminders to come back.
class NotificationController : public Component {
public:
    // TODO(promotion): only what the menus call is declared, and does nothing yet.
    static Ref<NotificationController> Instance() { return findOrCreateSingleton<NotificationController>(); }

    void StartState() {}
};

}  // namespace qm
