/*
 * Halts the player's movement, throws the caught target away from the character and gives movement
 * back by a timer. The shared MoveState is the gate: a catch needs Walk and sets None, which keeps
 * further catches out until reenableMovement restores Walk.
 */
#include "world/npc/scripting/bulldog_catch.h"

#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "platform/scene/type.h"
#include "world/npc/npc_ai.h"

namespace qm {

namespace {

constexpr float LIFT = 0.35f;
constexpr double DAZED_TIME = 1;

}  // namespace

void bulldogCatch::describe(Type<bulldogCatch>& type) {
    type.field("force", &bulldogCatch::force)
        .method("attackCat", &bulldogCatch::attackCat)
        .method("reenableMovement", &bulldogCatch::reenableMovement);
}

void bulldogCatch::onStart() {
    // May find nothing; attackCat then skips both the comparison of targets and endMove.
    if (const Ref<Object> holder = Object::find("MovementController"))
        moveController = holder->get<MovementController>();
}

void bulldogCatch::attackCat() {
    MoveState& dog = *MoveState::Instance();
    if (dog.currentMoveState != MoveState::moveState::Walk) return;
    const Ref<NPC_AI> bulldog = object().getInParents<NPC_AI>();
    // Without a character above this object there is no target, so the movement still stops but
    // nothing is thrown.
    const Ref<Object> target = bulldog ? bulldog->player : nullptr;
    // A bulldog that runs to its food catches that too.
    if (target && moveController && target != moveController->playerObject) return;

    if (moveController) moveController->endMove(Vec2(0));
    dog.setCanWalk(false);
    dog.isFlying = false;
    dog.currentMoveState = MoveState::moveState::None;
    invoke(&bulldogCatch::reenableMovement, DAZED_TIME);

    if (const Ref<Body> body = target ? target->get<Body>() : nullptr) {
        // A body implies a target and a target implies a bulldog, so bulldog isn't checked again.
        const Vec3 away = normalized(target->position() - bulldog->object().position());
        // The height difference is replaced by LIFT: a direction of (0.6, 0, 0.8) at force 1000
        // gives (600, 350, 800).
        body->addForce(Vec3(away.x, LIFT, away.z) * force);
    }
}

void bulldogCatch::reenableMovement() {
    MoveState::Instance()->setCanWalk(true);
    MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
}

}  // namespace qm
