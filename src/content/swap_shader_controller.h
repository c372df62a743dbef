#pragma once

#include "platform/scene/component.h"

namespace qm {

/// A group of material swaps, which highlights a combo or an interaction spot.
class SwapShaderController : public Component {
public:
    // TODO(content): only what the level calls is declared, and does nothing yet.
    void SwapAll() {}
    void RevertAll() {}

    bool swapOnce = true;
};

}  // namespace qm
