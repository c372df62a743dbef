/*
 * Resolves which spot an event deals with, and whether that spot is still the controller's active
 * one.
 */
#include "world/interactions/events/interaction_event.h"

#include "platform/scene/type.h"
#include "world/interactions/interaction.h"

namespace qm {

void InteractionEvent::describe(Type<InteractionEvent>& type) {
    type.inherit<SequenceEvent>();
}

Ref<Interaction> InteractionEvent::spot() const {
    // Tests whether a spot was assigned, not whether it still exists: an assigned but empty one is
    // returned as it is, without falling back to the active spot.
    if (ownSpot) return *ownSpot;
    const Ref<InteractionController> controller = InteractionController::Instance();
    return controller ? controller->activeInteraction : nullptr;
}

Ref<Interaction> InteractionEvent::runningSpot() const {
    const Ref<InteractionController> controller = InteractionController::Instance();
    const bool runs = controller && controller->InteractionActive() && controller->activeInteraction == spot();
    return runs ? spot() : nullptr;
}

}  // namespace qm
