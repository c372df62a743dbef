#pragma once

#include <algorithm>
#include <vector>

#include "world/interactions/interaction_controller.h"

namespace qm {

/// On a dog's model: the kinds of interaction that it may do, and the points of its body that cut-scenes line up.
class InteractionStats : public Component {
public:
    static void describe(Type<InteractionStats>& type);

    bool checkIfInteractionAvailable(InteractionController::InteractionType type) const {
        return std::ranges::find(interactionsAvailable, type) != interactionsAvailable.end();
    }

    std::vector<InteractionController::InteractionType> interactionsAvailable;
    Ref<Object> interactionHandle;
    Ref<Object> interaractionScratchHandle;
    Ref<Object> interaractionEatHandle;
    Ref<Object> climbCentralPoint;
};

}  // namespace qm
