/*
 * Moves its object to a set place on reset and switches its body, if it has one, to the settings
 * for that place.
 */
#include "world/props/move_object_and_set_on_reset.h"

#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace qm {

void MoveObjectAndSetOnReset::describe(Type<MoveObjectAndSetOnReset>& type) {
    type.field("moveToPosition", &MoveObjectAndSetOnReset::moveToPosition)
        .field("kinematicOnReset", &MoveObjectAndSetOnReset::kinematicOnReset)
        .field("useGravityOnReset", &MoveObjectAndSetOnReset::useGravityOnReset)
        .method("reset", &MoveObjectAndSetOnReset::reset);
}

void MoveObjectAndSetOnReset::reset() {
    object().setPosition(moveToPosition);
    if (const Ref<Body> body = sibling<Body>()) {
        // By default the body is held and weightless, so that it stays at the new place instead of
        // falling from there.
        body->setKinematic(kinematicOnReset);
        body->setUsesGravity(useGravityOnReset);
    }
}

}  // namespace qm
