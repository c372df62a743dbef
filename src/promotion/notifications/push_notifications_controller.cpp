/*
 * Registers the device with the push service and passes the resulting token to the cloud.
 * onCreate() settles which component is the lasting one and subscribes it to the service; a
 * registration then ends in one of the two handlers. The token is sent when the service reports
 * success, not when registration is requested.
 */
#include "promotion/notifications/push_notifications_controller.h"

#include "backend/lasting_singleton.h"
#include "platform/cloud/cloud.h"
#include "platform/core/log.h"
#include "platform/services/notifications/push_service.h"

namespace qm {

void PushNotificationsController::describe(Type<PushNotificationsController>& type) {
    type.field("registerTokenOnStart", &PushNotificationsController::registerTokenOnStart);
}

Ref<PushNotificationsController> PushNotificationsController::Instance() {
    return lastingSingleton(instance);
}

void PushNotificationsController::onCreate() {
    // A second component destroys itself before it subscribes, so a token is not handed over
    // twice. The comparison lets through a component that `instance` already holds.
    if (instance && instance.get() != this) return object().destroy();
    instance = this;
    object().keepAcrossScenes();
    if (!std::exchange(listenersAdded, true)) {
        pushService().registered.subscribe(this, &PushNotificationsController::OnDeviceRegistered);
        pushService().registrationFailed.subscribe(this, &PushNotificationsController::OnDeviceRegistrationFailed);
    }
    // Comes after the subscriptions, so that even an immediate answer finds its handler.
    if (registerTokenOnStart) registerDevice();
}

void PushNotificationsController::registerDeviceAndroid() {
    pushService().registerDevice();
}

void PushNotificationsController::registerDeviceIOS() {
    logInfo("Push messages for iOS are not available on this platform");
}

void PushNotificationsController::OnIOSDeviceTokenReceived(const std::string& token) {
    cloud().registerPushToken("iOS", token);
}

void PushNotificationsController::OnDeviceRegistered() {
    // The event carries no token, so it is read from the service here.
    cloud().registerPushToken("Android", pushService().registrationId());
}

void PushNotificationsController::OnDeviceRegistrationFailed() {
    logInfo("The device could not be registered for push messages");
}

}  // namespace qm
