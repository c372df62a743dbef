#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Owns a level while it is played online.
class MultiplayerGameflowController : public Component {
public:
    // TODO(multiplayer): only what input calls is declared, and does nothing yet.
    static Ref<MultiplayerGameflowController> Instance() { return {}; }
    void showQuitGamePanel(bool show) {}
};

}  // namespace qm
