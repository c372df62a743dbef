#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

/// The panel that tells the player to update the game.
class ForceUpdateController : public Component {
public:
    // TODO(backend): only what the menus call is declared, and does nothing yet.
    bool showForceUpdatePopup(const std::string& versionsForceingUpdate) { return false; }
};

}  // namespace qm
