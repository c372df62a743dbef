/*
 * Copies the target's position, and its rotation when asked, straight onto this object without
 * smoothing. `lateUpdate` picks one of the two steps of a frame, so that the copy is not made
 * twice, and the step order lets a camera that orbits this object find it already moved.
 */
#include "character/camera/follow_point.h"

#include "platform/scene/type.h"

namespace qm {

void FollowPoint::describe(Type<FollowPoint>& type) {
    type.stepOrder(STEP_ORDER)
        .field("target", &FollowPoint::target)
        .field("shouldFollow", &FollowPoint::shouldFollow)
        .field("shouldFollowRotation", &FollowPoint::shouldFollowRotation)
        .field("lateUpdate", &FollowPoint::lateUpdate)
        .method("StartFollowing", &FollowPoint::StartFollowing)
        .method("StopFollowing", &FollowPoint::StopFollowing)
        .method("StartRotating", &FollowPoint::StartRotating)
        .method("StopRotating", &FollowPoint::StopRotating)
        .method("StartFollowingAll", &FollowPoint::StartFollowingAll)
        .method("StopFollowingAll", &FollowPoint::StopFollowingAll);
}

void FollowPoint::onFrame() {
    if (!lateUpdate) follow();
}

void FollowPoint::onLateFrame() {
    if (lateUpdate) follow();
}

void FollowPoint::follow() {
    // Without a target the object stays where it was last put.
    if (!target) return;
    if (shouldFollow) object().setPosition(target->position());
    if (shouldFollowRotation) object().setRotation(target->rotation());
}

}  // namespace qm
