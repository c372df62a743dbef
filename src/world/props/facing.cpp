/*
 * Turns or scales objects according to where the camera or another target is. The camera is looked
 * up once in onStart, and offsetFrom yields nothing when it is missing, so that the object keeps
 * its rotation and size.
 */
#include "world/props/facing.h"

#include <algorithm>
#include <optional>

#include "platform/core/random.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// Markers face the dog's follow camera, also while a cut-scene films from elsewhere.
Ref<Object> followCamera() {
    return Object::find("3rdPersonCamera");
}

std::optional<Vec3> offsetFrom(const Ref<Object>& camera, const Object& object) {
    if (!camera) return std::nullopt;
    return object.position() - camera->position();
}

}  // namespace

void LookAtCamera::onStart() {
    cameraTransform = followCamera();
}

void LookAtCamera::onFrame() {
    // The offset runs from camera to object, so the object's front points away from the camera.
    if (const auto offset = offsetFrom(cameraTransform, object())) object().setRotation(lookRotation(*offset));
}

void LookAtCameraAdvanced::onStart() {
    cameraTransform = followCamera();
}

void LookAtCameraAdvanced::onFrame() {
    if (const auto offset = offsetFrom(cameraTransform, object()))
        object().lookAt(object().position() - Vec3(offset->x, 0, offset->z));
}

void simpleLookat::describe(Type<simpleLookat>& type) {
    type.field("target", &simpleLookat::target);
}

void simpleLookat::onLateFrame() {
    if (target) object().lookAt(target->position());
}

void ScaleWithDistance::onStart() {
    _cameraTransform = followCamera();
    minSize = object().localScale().x;
    // The random first delay spreads the markers out, so that they do not all rescale in the same
    // frame.
    invokeRepeating(&ScaleWithDistance::changeScaleBasedOnDistance, rng().value(), REPEAT_RATE);
}

void ScaleWithDistance::changeScaleBasedOnDistance() {
    const auto offset = offsetFrom(_cameraTransform, object());
    if (!offset) return;
    // At MIN_DISTANCE or nearer the size stays at minSize. With a minSize of 0.1 and a distance of
    // 35, growth is 25 * 0.2 / 50 = 0.1 and the scale becomes 0.2.
    const float growth = (glm::length(*offset) - MIN_DISTANCE) * (MAX_SIZE - minSize) / MAX_DISTANCE;
    object().setLocalScale(Vec3(minSize + std::clamp(growth, 0.0f, MAX_SIZE)));
}

}  // namespace qm
