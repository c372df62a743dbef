#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

/// Registers the device for push messages, and hands its token to the backend. The first one stays for the whole run.
class PushNotificationsController : public Component {
public:
    static void describe(Type<PushNotificationsController>& type);
    static Ref<PushNotificationsController> Instance();

    void registerDevice() { registerDeviceAndroid(); }
    void registerDeviceAndroid();
    void registerDeviceIOS();
    void OnIOSDeviceTokenReceived(const std::string& token);

    bool registerTokenOnStart = false;

private:
    void onCreate() override;
    void OnDeviceRegistered();
    void OnDeviceRegistrationFailed();

    static inline Ref<PushNotificationsController> instance;
    bool listenersAdded = false;
};

}  // namespace qm
