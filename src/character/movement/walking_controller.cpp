/*
 * Turns stick input into a heading and a wanted horizontal velocity, and gives that velocity to
 * the physics body once per frame. The two halves meet in desiredVelocity: move writes it when
 * input arrives, and onFrame applies it while MoveState says that the dog is moving. Jumps add
 * upward speed at once and set isFlying, which changes steering, friction and animation until
 * jumpEnd clears it. During a climb onFrame only sets friction and advances the transitions on and
 * off the ladder. The dog and its stats have to be set before any of this is used.
 */
#include "character/movement/walking_controller.h"

#include <algorithm>
#include <cmath>

#include "character/animation/animation_manager.h"
#include "character/movement/move_state.h"
#include "character/stats/walking_stats.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace qm {

namespace {

/// After input, so that the body follows the stick within the frame.
constexpr int STEP_ORDER = 5;

MoveState& state() {
    return *MoveState::Instance();
}

/// Turns stick input into the dog's axes: y along its heading, x to its right.
Vec2 relativeToHeading(Vec2 stick, float dogYaw, float cameraYaw) {
    // Rotates the stick by the angle between dog and camera. With the camera at yaw 0 and the dog
    // at 90, a stick pushed forward (0, 1) becomes (-1, 0): a pure turn to the left, with no
    // running until the dog has come round.
    const float angle = glm::radians(dogYaw - cameraYaw);
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {stick.x * cosine - stick.y * sine, stick.x * sine + stick.y * cosine};
}

}  // namespace

void WalkingController::describe(Type<WalkingController>& type) {
    using Self = WalkingController;
    type.stepOrder(STEP_ORDER)
        .field("shouldConsiderCameraRotation", &Self::shouldConsiderCameraRotation)
        .field("shouldLimitRotationWhenMovingBackwards", &Self::shouldLimitRotationWhenMovingBackwards)
        .field("movingBackwardsStep", &Self::movingBackwardsStep)
        .field("movingBackwardsMultiplier", &Self::movingBackwardsMultiplier)
        .field("useAccelerationWalking", &Self::useAccelerationWalking)
        .field("useAccelerationJumping", &Self::useAccelerationJumping)
        .field("acceleration", &Self::acceleration)
        .field("standingFriction", &Self::standingFriction)
        .field("slidingFriction", &Self::slidingFriction)
        .field("minTimeBetweenJumps", &Self::minTimeBetweenJumps)
        .field("maxTimeToDoubleJump", &Self::maxTimeToDoubleJump)
        .field("maxJumpTimeAfterCollision", &Self::maxJumpTimeAfterCollision)
        .field("controlWhenMidAir", &Self::controlWhenMidAir)
        .field("isJumpTimeLimited", &Self::isJumpTimeLimited)
        .field("isJumpGroundLimited", &Self::isJumpGroundLimited)
        .field("dontRaycastIfGrounded", &Self::dontRaycastIfGrounded)
        .field("isJumpByForce", &Self::isJumpByForce)
        .field("maxFlyingSpeedBase", &Self::maxFlyingSpeedBase)
        .field("jumpableMask", &Self::jumpableMask);
}

void WalkingController::setPlayerObject(Ref<Object> playerObject) {
    playerTransform = playerObject;
    playerRigidbody = playerObject->get<Body>();
    playerCollider = playerObject->get<Collider>();
    playerAnimation = playerObject->get<AnimationManager>();
}

const WalkingStatsSerializable& WalkingController::numbers() const {
    // Needs stats. move and jump return early without them, and canDoubleJump first tests a flag
    // that only a successful jump sets.
    return *stats->data;
}

void WalkingController::onStart() {
    desiredVelocity = Vec3(0);
}

void WalkingController::onFrame() {
    if (!playerRigidbody) return;
    // Runs in every mode and also when the dog stands still, because the friction has to change in
    // the very frame in which the driving stops.
    updateFriction();
    if (state().currentMoveState == MoveState::moveState::Climb) {
        stepClimbTransition();
    } else if (state().currentMoveState == MoveState::moveState::Walk && state().isMoving) {
        applyDesiredVelocity();
    }
}

// Running

void WalkingController::move(Vec2 moveValue, Quat cameraRotation) {
    if (!stats) return;
    Object& dog = *playerTransform;
    const float topSpeed = numbers().RUN_SPEED;
    const bool flying = state().isFlying;

    Vec2 input = moveValue;
    if (shouldConsiderCameraRotation) input = relativeToHeading(input, dog.eulerAngles().y, toEuler(cameraRotation).y);
    // Acceleration works on speeds, so the stick value is scaled up and back again; RUN_SPEED is a
    // divisor and must not be 0. Only the forward part is smoothed, never the turn.
    if (flying ? useAccelerationJumping : useAccelerationWalking) input.y = accelerate(input.y * topSpeed) / topSpeed;

    // The turn is in radians, hence the conversion below. At a ROTATE_SPEED of 3, full right stick
    // over 0.02 seconds gives 0.06, about 3.4 degrees; when backing faster than the step, a
    // multiplier of 0.25 cuts it to 0.015.
    float turn = input.x * Time::delta() * numbers().ROTATE_SPEED;
    if (shouldLimitRotationWhenMovingBackwards && input.y < movingBackwardsStep) turn *= movingBackwardsMultiplier;
    if (turn != 0) dog.setRotation(glm::normalize(rotationAround(UP, glm::degrees(turn)) * dog.rotation()));

    const float speed = input.y * topSpeed;
    // Read after the turn, so that the dog runs along its new heading. Height is dropped because
    // vertical speed belongs to gravity and jumps.
    desiredVelocity = dog.forward() * speed;
    desiredVelocity.y = 0;

    // In the air the flag stays set even with a centred stick. On the ground zero input clears it,
    // overriding what the caller set.
    state().isMoving = flying || input != Vec2(0);
    if (flying) return;
    if (state().isMoving) {
        playerAnimation->playWalkAnimation(speed, topSpeed);
    } else {
        playerAnimation->playIdleAnimation();
    }
}

/// Only speeding up takes time: starting, slowing down and reversing are immediate.
float WalkingController::accelerate(float targetSpeed) {
    // A record without a positive value leaves the component's own acceleration in force.
    if (numbers().ACCELERATION > 0) acceleration = numbers().ACCELERATION;
    const bool speedingUp = prevMove > 0 && targetSpeed > prevMove;
    // With an acceleration of 2, going from 1 towards 4 reaches 2 after half a second, and the
    // minimum prevents overshooting. From 0 the target is taken at once.
    prevMove = speedingUp ? std::min(prevMove + acceleration * Time::delta(), targetSpeed) : targetSpeed;
    return prevMove;
}

void WalkingController::applyDesiredVelocity() {
    if (state().isFlying && !controlWhenMidAir) return;
    Body& body = *playerRigidbody;
    const Vec3 velocity = body.velocity();

    if (state().isFlying && isJumpByForce) {
        const float topSpeed = numbers().RUN_SPEED;
        // The square of the horizontal speed as a share of top speed. With a base of 1, the push
        // is 15 times mass and desired velocity from rest, 2.5 times at top speed, and nothing
        // beyond it. The added 0.2 keeps the divisor above zero.
        const float pace = (velocity.x * velocity.x + velocity.z * velocity.z) / (topSpeed * topSpeed);
        if (pace <= maxFlyingSpeedBase) {
            body.addForce(desiredVelocity * (3 * maxFlyingSpeedBase * body.mass() / (pace + 0.2f)));
        }
    } else if (desiredVelocity != Vec3(0)) {
        // The body's own vertical speed is kept, or running would cancel falls and jumps.
        body.setVelocity({desiredVelocity.x, velocity.y, desiredVelocity.z});
    }
}

/// No single friction will do: enough to stop the dog would also hold it on any wall that it is steered into.
void WalkingController::updateFriction() {
    float friction = slidingFriction;
    if (state().currentMoveState == MoveState::moveState::Walk) {
        const bool driven = state().isMoving && desiredVelocity != Vec3(0);
        // The condition covers both tests: a dog that is driven or flying gets no friction. One
        // that only turns on the spot has no desired velocity and keeps its standing friction.
        friction = driven || state().isFlying ? 0 : standingFriction;
    }
    if (playerCollider) playerCollider->setFriction(friction);
}

void WalkingController::endMove() {
    desiredVelocity = Vec3(0);
    playerRigidbody->setVelocity({0, playerRigidbody->velocity().y, 0});
    state().isMoving = false;
}

// Jumping

bool WalkingController::canJump() {
    // Just after take-off the probe can still reach the ground, so the interval is what stops a
    // second full jump there.
    if (isJumpTimeLimited && Time::now() < state().lastJumpTime + minTimeBetweenJumps) return false;
    return hasFooting();
}

bool WalkingController::canDoubleJump() const {
    return canDoubleJumpNow && numbers().canDoubleJump && Time::now() < state().lastJumpTime + maxTimeToDoubleJump;
}

void WalkingController::jump() {
    if (!stats || !canJump()) return;
    lift(numbers().JUMP_SPEED);
    // Setting the collision time as well starts the wait after which MovementController lets the
    // stick end a jump.
    state().lastJumpTime = state().lastJumpCollisionTime = Time::now();
    state().isFlying = true;
    playerAnimation->playJumpAnimation();
    canDoubleJumpNow = true;
}

void WalkingController::doubleJump() {
    if (!canDoubleJump()) return;
    // Allows one double jump per jump. The jump time is left alone, so the window is still counted
    // from the first one.
    canDoubleJumpNow = false;
    lift(numbers().DOUBLE_JUMP_SPEED);
}

void WalkingController::lift(float amount) {
    // The same number is a force in one mode and a change of speed in the other. In the latter it
    // adds to the present motion: 5 given to a dog falling at 2 leaves it rising at 3.
    if (isJumpByForce) {
        playerRigidbody->addForce(UP * amount);
    } else {
        playerRigidbody->setVelocity(playerRigidbody->velocity() + UP * amount);
    }
}

void WalkingController::checkJumpEnd() {
    const double tooEarlyBy = state().lastJumpTime + minTimeBetweenJumps - Time::now();
    if (tooEarlyBy > 0) {
        // A jump at 10.0 checked at 10.04 with an interval of 0.1 is looked at again 0.061 seconds
        // later; the extra millisecond puts that check past the limit.
        invoke(&WalkingController::checkJumpEnd, tooEarlyBy + 0.001);
    } else if (hasFooting()) {
        jumpEnd();
    }
}

void WalkingController::jumpEnd() {
    // Makes repeated calls harmless: the landing animation plays once per jump.
    if (!state().isFlying) return;
    state().isFlying = false;
    playerAnimation->playJumpEndAnimation();
    desiredVelocity = Vec3(0);
}

bool WalkingController::hasFooting() {
    // The cast comes last and is skipped when a cheaper answer will do; hit then still holds the
    // result of an earlier cast.
    return !isJumpGroundLimited || (dontRaycastIfGrounded && state().isGrounded) || getJumpCapsuleCast();
}

bool WalkingController::getJumpCapsuleCast() {
    const WalkingStatsSerializable& probe = numbers();
    const Object& middle = *stats->transform_;
    const Vec3 scale = playerTransform->localScale();

    // toEnd reaches from the middle to one end of the capsule. Lying along a dog of scale 2, a
    // distance of 0.5 puts the ends 1 ahead and 1 behind, and the radius doubles too; an upright
    // capsule keeps its radius unscaled.
    const bool upright = probe.isSphereColliderVertical;
    const Vec3 toEnd =
        (upright ? middle.up() * scale.y : middle.forward() * scale.z) * probe.sphereColliderFrontUpDistance;
    const float radius = probe.sphereColliderRadius * (upright ? 1 : scale.y);

    const auto found = physics().castCapsule(middle.position() + toEnd, middle.position() - toEnd, radius, -UP,
                                             probe.sphereColliderRaycastDistance * scale.y, jumpableMask);
    // A miss resets the stored hit, so no old contact survives it.
    hit = found.value_or(CastHit());
    return found.has_value();
}

}  // namespace qm
