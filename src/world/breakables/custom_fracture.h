#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Breaks a prop into its chunks.
class customFracture : public Component {
public:
    // TODO(world): only what the level calls is declared, and does nothing yet.
    void fractureObject() {}
};

}  // namespace qm
