/*
 * Both events act through `runningSpot()`, so the controller is asked to stop only when the
 * event's spot is the active one.
 */
#include "world/interactions/events/ending_events.h"

#include "platform/scene/type.h"
#include "world/interactions/interaction.h"

namespace qm {

void CustomEndSequence::describe(Type<CustomEndSequence>& type) {
    type.inherit<InteractionEvent>();
}

void CustomEndSequence::fire() {
    if (runningSpot()) InteractionController::Instance()->stopActiveInteraction();
}

void FinishInteractionOnly::describe(Type<FinishInteractionOnly>& type) {
    type.inherit<InteractionEvent>();
}

void FinishInteractionOnly::fire() {
    const Ref<Interaction> thisInteraction = runningSpot();
    if (!thisInteraction) return;
    // Emptied before the stop, so that stopping the spot finds no object to remove; `end()`
    // destroys it instead.
    tmpObjectToDisappear = std::exchange(thisInteraction->objectToDisappear, {});
    InteractionController::Instance()->stopActiveInteraction();
}

void FinishInteractionOnly::end() {
    if (tmpObjectToDisappear) tmpObjectToDisappear->destroy();
}

}  // namespace qm
