/*
 * Passes swipes and settings on to the orbiting camera and decides which camera holds the view. A
 * pair of flags picks the player camera, and the cinematic camera takes over without changing
 * them, so that the view later returns to the same one. Swipes and view queries first ask whether
 * the orbiting camera is both chosen and present; the setters for its target, height and distance
 * do not ask, and need `camera3Person` to be filled.
 */
#include "character/camera/camera_controller.h"

#include "character/camera/follow_point.h"
#include "character/camera/move_camera_3rd_person.h"
#include "character/camera/move_camera_cinematic.h"
#include "platform/scene/type.h"

namespace qm {

namespace {

void switchPlayerCamera(Ref<MoveCamera> camera, bool on) {
    if (!camera) return;
    camera->setEnabled(on);
    camera->camTransform->setActive(on);
}

}  // namespace

void CameraController::describe(Type<CameraController>& type) {
    type.field("camera3Person", &CameraController::camera3Person)
        .field("camera1Person", &CameraController::camera1Person)
        .field("cameraCinematic", &CameraController::cameraCinematic)
        .field("camera3pActive", &CameraController::camera3pActive)
        .field("camera1pActive", &CameraController::camera1pActive);
}

void CameraController::onStart() {
    // A level may leave a slot empty. Clearing its flag does not choose another camera.
    if (!camera3Person) camera3pActive = false;
    if (!camera1Person) camera1pActive = false;
    if (!cameraCinematic) cameraCinematicActive = false;
}

void CameraController::rotate(Vec2 moveValue) {
    if (isOrbiting()) camera3Person->rotate(moveValue);
}

void CameraController::endRotation(Vec2 moveValue) {
    if (!isOrbiting()) return;
    camera3Person->endRotation(moveValue);
    // Only now, because the last movement may still be averaged with those before it. Left in
    // place, they would leak into the next swipe and skip its easing in.
    camera3Person->clearDeltaPositions();
}

void CameraController::setTarget(Ref<Object> tf) {
    camera3Person->rotateAroundTransform = tf;
    camera3Person->followingCameraPoint->target = tf;
}

void CameraController::setLookHeight(float height) {
    Object& point = *camera3Person->lookAtPoint;
    point.setLocalPosition({point.localPosition().x, height, point.localPosition().z});
}

void CameraController::setCamera3pDistace(float distance) {
    camera3Person->constantDistance = distance;
}

Quat CameraController::getCameraRotation() const {
    // Without an orbit, movement input is relative to the world's axes.
    return isOrbiting() ? camera3Person->camTransform->rotation() : NO_ROTATION;
}

Ref<Object> CameraController::getActiveCameraTransform() const {
    return isOrbiting() ? camera3Person->camTransform : Ref<Object>(object());
}

Ref<MoveCamera> CameraController::playerCamera() const {
    return camera3pActive ? Ref<MoveCamera>(camera3Person) : Ref<MoveCamera>(camera1Person);
}

void CameraController::toggleActiveCamera(bool is3personActive) {
    // Refuses a camera that is missing, so that the present one is not switched off for nothing.
    if (is3personActive ? !camera3Person : !camera1Person) return;
    camera3pActive = is3personActive;
    camera1pActive = !is3personActive;
    switchPlayerCamera(camera3Person, camera3pActive);
    switchPlayerCamera(camera1Person, camera1pActive);
}

void CameraController::toggleCinematic(bool isCinematicActive, bool correctposition) {
    const Ref<MoveCamera> player = playerCamera();
    if (player) player->toggleActive(!isCinematicActive);
    cameraCinematicActive = isCinematicActive;
    if (!cameraCinematic) return;
    if (!isCinematicActive) return cameraCinematic->desactivateAndEndFollow();

    cameraCinematic->activate();
    if (correctposition) {
        // Without a player camera, this controller's own object lends the starting position and
        // rotation.
        const Object& view = player ? *player->camTransform : object();
        cameraCinematic->positionCinematicCamera(view.position(), view.rotation());
    }
}

void CameraController::setCinematicTarget(Ref<Object> target) {
    if (cameraCinematic) cameraCinematic->startFollow(target);
}

}  // namespace qm
