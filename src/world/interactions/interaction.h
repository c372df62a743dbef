#pragma once

#include "world/interactions/interaction_controller.h"

namespace qm {

/// A spot where the dog can do something.
class Interaction : public Component {
public:
    // TODO(world): the spot itself.
    InteractionController::InteractionType type{};
};

}  // namespace qm
