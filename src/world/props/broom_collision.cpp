/*
 * Knocks a walking dog away from the broom and takes its walking away for timeConfused seconds. A
 * collision that passes the filters leads to attackCat, which freezes the shared MoveState, pushes
 * the body and schedules reenableMovement. The reference in dazed marks a daze that this broom
 * still has to end.
 */
#include "world/props/broom_collision.h"

#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "platform/physics/collision.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr float LIFT = 0.35f;

}  // namespace

void BroomCollision::describe(Type<BroomCollision>& type) {
    type.field("playerLayer", &BroomCollision::playerLayer)
        .field("force", &BroomCollision::force)
        .field("timeConfused", &BroomCollision::timeConfused)
        .method("reenableMovement", &BroomCollision::reenableMovement);
}

void BroomCollision::onStart() {
    moveController = Object::findFirst<MovementController>();
}

void BroomCollision::onCollisionEnter(const Collision& collision) {
    if (!collision.body || !playerLayer.contains(collision.collider.object().layer())) return;
    // A dazed dog is in state None, so touching the broom again neither pushes it twice nor
    // schedules a second recovery.
    if (MoveState::Instance()->currentMoveState == MoveState::moveState::Walk)
        attackCat(*collision.body, collision.object);
}

void BroomCollision::attackCat(Body& dog, Object& place) {
    if (moveController) moveController->endMove(Vec2(0));
    dazed = MoveState::Instance();
    dazed->setCanWalk(false);
    dazed->isFlying = false;
    dazed->currentMoveState = MoveState::moveState::None;

    const Vec3 away = normalized(place.position() - object().position());
    // The height difference is replaced by a fixed lift. With away at (0.6, 0, 0.8) and a force of
    // 100 the push is (60, 35, 80).
    dog.addForce(Vec3(away.x, LIFT, away.z) * force);
    invoke(&BroomCollision::reenableMovement, timeConfused);
}

void BroomCollision::reenableMovement() {
    // Timer, message and onDestroy all end here. Whichever comes first gives walking back and
    // clears dazed, so that a later call leaves the move state alone.
    if (!dazed) return;
    dazed->setCanWalk(true);
    dazed->currentMoveState = MoveState::moveState::Walk;
    dazed = {};
}

}  // namespace qm
