/*
 * Keeps the climbing direction of a ladder and lets its trigger be switched off for a given time.
 */
#include "world/riding/ladder.h"

#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace qm {

void Ladder::describe(Type<Ladder>& type) {
    type.field("startPoint", &Ladder::startPoint)
        .field("endPoint", &Ladder::endPoint)
        .field("goToPoint", &Ladder::goToPoint)
        .field("correctRotation", &Ladder::correctRotation)
        .method("reactivate", &Ladder::reactivate);
}

void Ladder::onCreate() {
    // Worked out once, so both points must be set by now, and moving them later does not change
    // it. `setClimbDirection` can still replace it.
    climbDirection = normalized(endPoint->position() - startPoint->position());
}

void Ladder::desactivate(double timeToReactivate) {
    sibling<Collider>()->setEnabled(false);
    invoke(&Ladder::reactivate, timeToReactivate);
}

void Ladder::reactivate() {
    sibling<Collider>()->setEnabled(true);
}

}  // namespace qm
