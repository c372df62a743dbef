#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Shows a tip after a delay.
class TipInvoke : public Component {
public:
    // TODO(flow): only what the level calls is declared, and does nothing yet.
    void breakInvoke() {}
};

}  // namespace qm
