#include "character/animation/animation_manager.h"
#include "character/movement/move_state.h"
#include "character/movement/walking_controller.h"
#include "character/stats/walking_stats.h"
#include "world/riding/ladder.h"

namespace qm {

namespace {

/// How long getting on or off takes for a dog that has no clip for it.
constexpr float DEFAULT_TRANSITION = 0.1f;
/// How long a ladder lets the dog alone after it has left.
constexpr double LADDER_REST = 0.4;

}  // namespace

void WalkingController::startClimb(Ladder& ladder) {
    Object& dog = *playerTransform;
    MoveState::Instance()->isClimbing = true;
    MoveState::Instance()->isFlying = false;
    activeLadder = ladder;
    isClimbActive = isClimbFinishing = false;

    playerRigidbody->setVelocity(Vec3(0));
    playerRigidbody->setUsesGravity(false);
    playerCollider->setEnabled(false);
    // Without gravity or a collider, a shove would carry the dog off through the walls.
    playerRigidbody->setConstraints(Freeze::All);

    climbStartRotationEuler = dog.eulerAngles();
    if (ladder.correctRotation) dog.setRotation(ladder.object().rotation());
    measureLadder();

    climbStateStartTime = Time::now();
    climbStateTime = playerAnimation->playClimbStartAnimation(DEFAULT_TRANSITION);
    climbStartPoint = dog.position();
    invoke(&WalkingController::changeClimbState, climbStateTime);
}

void WalkingController::measureLadder() {
    const Vec3 position = playerTransform->position();
    const Vec3 gripOffset = position - stats->climbCentralPoint->position();
    climbStartCorrected = activeLadder->startPoint->position() + gripOffset;
    climbEndCorrected = activeLadder->endPoint->position() + gripOffset;

    // A dog that arrives part of the way up gets on at its own height.
    const float share = inverseLerp(climbStartCorrected.y, climbEndCorrected.y, position.y);
    climbStartCorrectedPlayersBase = lerp(climbStartCorrected, climbEndCorrected, share);
}

void WalkingController::stepClimbTransition() {
    if (isClimbActive || !activeLadder) return;
    const float progress = static_cast<float>(Time::now() - climbStateStartTime) / climbStateTime;
    const Vec3 goal = isClimbFinishing ? activeLadder->goToPoint->position() : climbStartCorrectedPlayersBase;
    playerTransform->setPosition(lerp(climbStartPoint, goal, progress));
    if (isClimbFinishing) standUpright();
}

void WalkingController::changeClimbState() {
    if (isClimbActive) {
        isClimbActive = false;
        isClimbFinishing = true;
        climbStateStartTime = Time::now();
        climbStateTime = playerAnimation->playClimbEndAnimation(DEFAULT_TRANSITION);
        climbStartPoint = playerTransform->position();
        invoke(&WalkingController::changeClimbState, climbStateTime);
        return;
    }
    // The last frame may have left the dog short: below the ladder's foot, from where it would drop off at once.
    stepClimbTransition();
    if (isClimbFinishing) {
        endClimb();
    } else {
        isClimbActive = true;
    }
}

void WalkingController::climb(Vec2 move) {
    if (!isClimbActive) return;
    if (!activeLadder) return endClimb();
    const float speed = move.y * numbers().CLIMB_SPEED;
    const Vec3 position = playerTransform->position() + activeLadder->ClimbDirection() * speed * Time::delta();
    playerTransform->setPosition(position);
    playerAnimation->playClimbAnimation(speed, true);

    if (position.y > climbEndCorrected.y) {
        cancelInvoke(&WalkingController::changeClimbState);
        changeClimbState();
    } else if (position.y < climbStartCorrected.y) {
        endClimb();
    }
}

void WalkingController::endClimb() {
    MoveState::Instance()->isClimbing = false;
    isClimbActive = isClimbFinishing = false;
    cancelInvoke(&WalkingController::changeClimbState);
    if (activeLadder) activeLadder->desactivate(LADDER_REST);
    activeLadder = {};

    playerCollider->setEnabled(true);
    standUpright();
    MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
    playerRigidbody->setUsesGravity(true);
    playerRigidbody->setConstraints(Freeze::Rotation);
    move(Vec2(0), NO_ROTATION);
}

void WalkingController::standUpright() {
    playerTransform->setEulerAngles(
        {climbStartRotationEuler.x, playerTransform->eulerAngles().y, climbStartRotationEuler.z});
}

}  // namespace qm
