/*
 * Moves a small physical ball to the spot in the scenery under the first touch. The ball is
 * created once in onStart and placed anew on each frame, either on the hit point or far away when
 * there is nothing to touch. The two attack methods are separate and serve messages that act on a
 * given target.
 */
#include "world/props/drag_controller.h"

#include "platform/animation/animation.h"
#include "platform/input/input.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

// One value fills all three axes, so the ball waits at (1000, 1000, 1000).
constexpr Vec3 PARKED{1000};
constexpr float REACH = 100;

}  // namespace

void DragController::describe(Type<DragController>& type) {
    type.field("dragLayer", &DragController::dragLayer)
        .field("sphereRadius", &DragController::sphereRadius)
        .field("sphereMass", &DragController::sphereMass)
        .method("attackWithAnimation", &DragController::attackWithAnimation)
        .method("attackWithoutGravity", &DragController::attackWithoutGravity);
}

void DragController::onStart() {
    touchSphere = Object::create("TouchSphere", object());
    touchSphere->setPosition(PARKED);
    touchSphere->add<SphereCollider>()->setRadius(sphereRadius);
    const Ref<Body> body = touchSphere->add<Body>();
    body->setMass(sphereMass);
    // A kinematic body goes where setPosition puts it, and neither gravity nor knocks carry it off
    // between frames.
    body->setKinematic(true);
}

void DragController::onFrame() {
    if (input().buttonDown("Pause")) runtime().loadScene("test");

    std::optional<CastHit> hit;
    // The test for touches must come before front(), which needs a list that is not empty.
    if (const Ref<Camera> camera = Camera::main(); camera && !input().touches().empty()) {
        const Camera::Ray ray = camera->rayThrough(input().touches().front().position);
        hit = physics().castRay(ray.origin, ray.direction, REACH, dragLayer);
    }
    // No camera, no touch and a ray that meets nothing of dragLayer within REACH all leave hit
    // empty and park the ball.
    touchSphere->setPosition(hit ? hit->point : PARKED);
}

void DragController::attackWithAnimation(Ref<Object> target) {
    if (const auto animation = target ? target->get<Animation>() : nullptr) animation->playDefault();
}

void DragController::attackWithoutGravity(Ref<Body> target) {
    if (target) target->setUsesGravity(false);
}

}  // namespace qm
