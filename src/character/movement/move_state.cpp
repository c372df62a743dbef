/*
 * Provides the one MoveState that callers share, found or created on demand by Instance(), and
 * names the fields that can be set from outside.
 */
#include "character/movement/move_state.h"

#include "platform/scene/singleton.h"

namespace qm {

void MoveState::describe(Type<MoveState>& type) {
    type.field("canRotate", &MoveState::canRotate)
        .field("canWalk", &MoveState::canWalk)
        .field("canJump", &MoveState::canJump)
        .field("canDoubleJump", &MoveState::canDoubleJump)
        .field("currentMoveState", &MoveState::currentMoveState)
        .field("useShortCamera", &MoveState::useShortCamera)
        .field("raycastsAllowed", &MoveState::raycastsAllowed);
}

Ref<MoveState> MoveState::Instance() {
    return findOrCreateSingleton<MoveState>();
}

void MoveState::onCreate() {
    // None of these three is listed in describe(), so they start out false here.
    isMoving = isRotating = isFlying = false;
}

}  // namespace qm
