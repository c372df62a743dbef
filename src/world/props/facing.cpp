#include "world/props/facing.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

std::optional<Vec3> offsetFromCamera(const Object& object) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return std::nullopt;
    return object.position() - camera->object().position();
}

}  // namespace

void LookAtCamera::onFrame() {
    if (const auto offset = offsetFromCamera(object())) object().setRotation(lookRotation(*offset));
}

void LookAtCameraAdvanced::onFrame() {
    if (const auto offset = offsetFromCamera(object()))
        object().lookAt(object().position() - Vec3(offset->x, 0, offset->z));
}

void simpleLookat::describe(Type<simpleLookat>& type) {
    type.field("target", &simpleLookat::target);
}

void simpleLookat::onLateFrame() {
    if (target) object().lookAt(target->position());
}

void ScaleWithDistance::onStart() {
    minSize = object().localScale().x;
    invokeRepeating(&ScaleWithDistance::changeScaleBasedOnDistance, rng().value(), REPEAT_RATE);
}

void ScaleWithDistance::changeScaleBasedOnDistance() {
    const auto offset = offsetFromCamera(object());
    if (!offset) return;
    const float growth = (glm::length(*offset) - MIN_DISTANCE) * (MAX_SIZE - minSize) / MAX_DISTANCE;
    object().setLocalScale(Vec3(minSize + std::clamp(growth, 0.0f, MAX_SIZE)));
}

}  // namespace qm
