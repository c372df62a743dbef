#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Shows its `button` unless the player is signed in. Offline, the button stays as it is.
class LoginButtonController : public Component {
public:
    static void describe(Type<LoginButtonController>& type);

private:
    void onFrame() override;

    Ref<Object> button;
};

/// Shows its `button` while the player is signed in. Offline, the button stays as it is.
class LogoutButtonController : public Component {
public:
    static void describe(Type<LogoutButtonController>& type);

    void Logout();

private:
    void onFrame() override;

    Ref<Object> button;
};

}  // namespace qm
