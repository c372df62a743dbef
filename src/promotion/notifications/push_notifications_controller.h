#pragma once

#include "platform/scene/singleton.h"

namespace qm {

/// Registers the device for push messages.
class PushNotificationsController : public Component {
public:
    // TODO(promotion): only what the backend calls is declared; the token goes to `cloud().registerPushToken`.
    static Ref<PushNotificationsController> Instance() { return findOrCreateSingleton<PushNotificationsController>(); }
    void registerDevice() {}

    bool registerTokenOnStart = false;
};

}  // namespace qm
