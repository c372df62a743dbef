/*
 * Moves the camera's object between its usual parent and a handle to ride on, and switches the
 * view on it separately. Following and showing are independent, so the combined calls merely pair
 * them, and endFollow() returns to the parent noted at creation, whatever the object was attached
 * to in between.
 */
#include "character/camera/move_camera_cinematic.h"

#include "character/camera/view_switch.h"
#include "platform/scene/type.h"

namespace qm {

void MoveCameraCinematic::describe(Type<MoveCameraCinematic>& type) {
    type.method("activate", &MoveCameraCinematic::activate)
        .method("desactivate", &MoveCameraCinematic::desactivate)
        .method("endFollow", &MoveCameraCinematic::endFollow)
        .method("desactivateAndEndFollow", &MoveCameraCinematic::desactivateAndEndFollow);
}

void MoveCameraCinematic::onCreate() {
    // endFollow() has no other record of where the object belongs, so this has to run before the
    // first change of parent.
    defaultParent = object().parent();
}

void MoveCameraCinematic::startFollow(Ref<Object> target) {
    followTarget = target;
    object().setParent(target);
    // A local pose counts from the parent, so this comes after setParent(); before it, the zero
    // offset would be relative to the old parent.
    object().setLocalPose(Vec3(0), NO_ROTATION, Vec3(1));
}

void MoveCameraCinematic::endFollow() {
    followTarget = {};
    object().setParent(defaultParent);
}

void MoveCameraCinematic::activate() {
    switchView(object(), true);
}

void MoveCameraCinematic::desactivate() {
    switchView(object(), false);
}

void MoveCameraCinematic::activateAndFollow(Ref<Object> target) {
    activate();
    startFollow(target);
}

void MoveCameraCinematic::desactivateAndEndFollow() {
    desactivate();
    endFollow();
}

void MoveCameraCinematic::positionCinematicCamera(Vec3 position, Quat rotation) {
    object().setPose(position, rotation);
}

void MoveCameraCinematic::positionCinematicCamera(Vec3 position, Quat rotation, Ref<Object> newParent) {
    // The pose is set first and the change of parent then leaves the object where it is, as in
    // endFollow(). followTarget is not touched.
    positionCinematicCamera(position, rotation);
    object().setParent(newParent);
}

}  // namespace qm
