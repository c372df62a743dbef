/*
 * Decides whether a request to move, jump, climb, attack or turn the camera may go through now,
 * and passes it to the component that does the work. The rules come from two shared singletons,
 * GameState and MoveState; the walking controller writes to MoveState too, so each call sees what
 * earlier ones left there. setPlayerObject has to bind a dog first, because it fills charStats and
 * hands the dog to the other controllers.
 */
#include "character/movement/movement_controller.h"

#include "character/animation/animation_manager.h"
#include "character/attack/attack_controller.h"
#include "character/camera/camera_controller.h"
#include "character/camera/move_camera_3rd_person.h"
#include "character/movement/collision_handler.h"
#include "character/movement/move_state.h"
#include "character/movement/walking_controller.h"
#include "character/stats/character_stats.h"
#include "character/stats/walking_stats.h"
#include "flow/game_state.h"
#include "platform/scene/type.h"
#include "state/static_helpers.h"
#include "world/riding/switch_players_parent.h"

namespace qm {

namespace {

using Mode = MoveState::moveState;

MoveState& state() {
    return *MoveState::Instance();
}

bool inCutScene() {
    return GameState::Instance()->cinematicAcive;
}

bool isRiding() {
    return GameState::Instance()->parentSwitched && state().parentSwitcher;
}

/// Whether the dog is on its own feet afterwards: a carrier holds on to a dog that has only just boarded.
bool leaveCarrier() {
    return !isRiding() || state().parentSwitcher->disableSwitcher();
}

}  // namespace

void MovementController::describe(Type<MovementController>& type) {
    type.field("walkController", &MovementController::walkController)
        .field("camController", &MovementController::camController)
        .field("attackController", &MovementController::attackController)
        .field("playerObject", &MovementController::playerObject);
}

void MovementController::onStart() {
    // A dog named in the scene data is bound here. One that already has its charStats was bound
    // earlier, and binding it again would make the camera jump once more.
    if (playerObject && !charStats) setPlayerObject(playerObject);
}

void MovementController::setPlayerObject(Ref<Object> go) {
    playerObject = go;
    charStats = go->get<CharacterStats>();
    // The walking and attack controllers may be absent, but the camera controller is used
    // unchecked below and has to be set.
    if (walkController) {
        walkController->setPlayerObject(go);
        walkController->setWalkingStats(charStats->walkStats);
    }
    if (attackController) attackController->setPlayerObject(go);

    camController->setTarget(charStats->followTransform);
    camController->setLookHeight(charStats->lookatHeight);
    // A distance of 0 means that the dog has no wish of its own, and the camera keeps the distance
    // it has.
    if (charStats->cameraDistance != 0) camController->setCamera3pDistace(charStats->cameraDistance);
    camController->camera3Person->jumpBehindTarget();

    if (const auto contacts = go->get<CollisionHandler>()) contacts->moveController = this;
    // The scale is read once, here, so the dog must have its final size before it is bound. The z
    // axis can stand for all three because the spawner scales evenly.
    if (const auto animation = go->get<AnimationManager>()) animation->InitializeScale(go->localScale().z);
}

void MovementController::tryToMove(Vec2 moveValue) {
    if (inCutScene()) return;
    // On a carrier the stick only asks to get off. This call's movement is dropped even when that
    // succeeds, and the next call walks.
    if (isRiding()) {
        leaveCarrier();
        return;
    }
    if (!state().canWalk || !walkController) return;
    if (state().currentMoveState == Mode::Walk) {
        walk(moveValue);
    } else if (state().currentMoveState == Mode::Climb) {
        walkController->climb(moveValue);
    }
}

void MovementController::walk(Vec2 moveValue) {
    // In the air without air control the stick steers nothing; it can only end a jump that has
    // gone on too long. With a wait of 2 seconds, a jump at 10.0 that records no later collision
    // is ended by the first stick input after 12.0.
    if (walkController->controlWhenMidAir || !state().isFlying) {
        state().isMoving = true;
        walkController->move(moveValue, camController->getCameraRotation());
    } else if (Time::now() > state().lastJumpCollisionTime + walkController->maxJumpTimeAfterCollision) {
        walkController->jumpEnd();
    }
}

void MovementController::endMove(Vec2 moveValue) {
    if (inCutScene()) return;
    leaveCarrier();
    if (state().isMoving && state().currentMoveState == Mode::Walk) {
        // The last stick value is applied before the flag is cleared, since walking sets the flag
        // again. Left set, it would make the walking controller drive the dog on in every frame.
        tryToMove(moveValue);
        state().isMoving = false;
        // A stick that was still tilted as it was let go has asked for one more stride.
        const Ref<AnimationManager> animation = playerObject ? playerObject->get<AnimationManager>() : nullptr;
        if (animation && animation->isMovementAnimation) animation->playIdleAnimation();
    } else if (state().currentMoveState == Mode::Climb && walkController) {
        // Zero input holds the dog at its height on the ladder and lets the climbing animation
        // know that the speed is 0. The climb itself goes on.
        walkController->climb(Vec2(0));
    }
}

void MovementController::tryToJump() {
    // The order matters: leaving the carrier is an action, not just a test. It is not tried in a
    // cut-scene, and it happens even if the dog then turns out not to be allowed to jump.
    if (!inCutScene() && leaveCarrier() && mayJump()) walkController->jump();
}

void MovementController::tryToDoubleJump() {
    // A dog that steps off a carrier has no first jump to double.
    if (isRiding()) return tryToJump();
    if (inCutScene() || !mayJump()) return;
    StaticHelpers::Log("movementController DOUBLE jump calls walk controller");
    walkController->doubleJump();
}

void MovementController::tryToCheckEndJump() {
    if (inCutScene()) return;
    leaveCarrier();
    if (isInJump()) walkController->checkJumpEnd();
}

void MovementController::tryToEndJump() {
    if (inCutScene()) return;
    leaveCarrier();
    if (isInJump()) walkController->jumpEnd();
}

void MovementController::tryStartClimb(Ladder& ladder) {
    // Unlike moving or jumping, a ladder does not take the dog off its carrier. Requiring Walk
    // also keeps a climb that is under way from being started afresh.
    if (inCutScene() || isRiding() || !isWalking() || !charStats->walkStats->data->canClimb) return;
    state().currentMoveState = Mode::Climb;
    walkController->startClimb(ladder);
}

void MovementController::attack() {
    // Riding is not tested, so a dog can attack from a carrier without getting off.
    if (!inCutScene() && state().currentMoveState == Mode::Walk && attackController) attackController->attack();
}

void MovementController::rotateCamera(Vec2 moveValue) {
    if (!state().canRotate || GameState::Instance()->pausedGame) return;
    state().isRotating = true;
    camController->rotate(moveValue);
}

void MovementController::endCameraRotation(Vec2 moveValue) {
    // Nothing is checked here, so a swipe that began before a pause still ends and clears the
    // flag.
    camController->endRotation(moveValue);
    state().isRotating = false;
}

bool MovementController::isWalking() const {
    // Includes the null check on the walking controller, which lets callers of this and of the two
    // tests below use it directly.
    return walkController && state().currentMoveState == Mode::Walk;
}

bool MovementController::mayJump() const {
    return isWalking() && state().canJump;
}

bool MovementController::isInJump() const {
    return isWalking() && state().isFlying;
}

}  // namespace qm
