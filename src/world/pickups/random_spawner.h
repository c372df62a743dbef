#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Decides, once a visit, whether a pickup appears.
class RandomSpawner : public Component {
public:
    // TODO(world): only what the level calls is declared, and does nothing yet.
    void addUsedCount(int value) {}
};

}  // namespace qm
