/*
 * Binds the stats' fields by name. The list of available kinds decides which offers the controller
 * accepts: an empty list refuses them all, and a duplicate entry changes nothing.
 */
#include "world/interactions/interaction_stats.h"

#include "platform/scene/type.h"

namespace qm {

void InteractionStats::describe(Type<InteractionStats>& type) {
    type.field("interactionsAvailable", &InteractionStats::interactionsAvailable)
        .field("interactionHandle", &InteractionStats::interactionHandle)
        .field("interaractionScratchHandle", &InteractionStats::interaractionScratchHandle)
        .field("interaractionEatHandle", &InteractionStats::interaractionEatHandle)
        .field("climbCentralPoint", &InteractionStats::climbCentralPoint);
}

}  // namespace qm
