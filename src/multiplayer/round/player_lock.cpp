/*
 * Holds or frees the dog through the shared `MoveState` and switches the HUD to match. `Lock`
 * first ends a jump or move in progress, then forbids new ones.
 */
#include "multiplayer/round/player_lock.h"

#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "multiplayer/multiplayer_gameflow_controller.h"

namespace qm {
namespace {

// Sets walking and jumping together, so neither stays allowed alone.
void allowMovement(bool allow) {
    MoveState& state = *MoveState::Instance();
    state.canWalk = state.canJump = allow;
}

}  // namespace

void PlayerLock::onCreate() {
    moveController = Object::findFirst<MovementController>();
}

void PlayerLock::Lock() {
    locked = true;
    // A dog that may not move would refuse to stop, too.
    allowMovement(true);
    // Without a controller there is no movement to end, but the lock still applies.
    if (moveController) {
        moveController->tryToEndJump();
        moveController->endMove(Vec2(0));
    }
    allowMovement(false);
    MultiplayerGameflowController::Instance()->showHUD(false, true);
}

void PlayerLock::Unlock(bool round) {
    locked = false;
    allowMovement(true);
    MultiplayerGameflowController::Instance()->showHUD(true, round);
}

}  // namespace qm
