#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The account popups.
class AuthenticatationPopupController : public Component {
public:
    // TODO(backend): only what the menus call is declared, and does nothing yet.
    void removeListenersFromBCConnect() {}
};

}  // namespace qm
