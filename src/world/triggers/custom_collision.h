#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Sends messages when something touches its body.
class CustomCollision : public Component {
public:
    /// Sends them now, whatever its switches say.
    void processCustomCollision() {}  // TODO(world)
};

}  // namespace qm
