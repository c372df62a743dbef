/*
 * Moves a character towards its goal. In each frame onFrame picks a goal or direction for the
 * present state, and Moving turns the object and works out a velocity, swinging aside when rays
 * meet an obstacle. onPhysicsStep later hands that velocity to the body, but only if the last
 * frame steered. The goals come from the choosers at the end, which write goToPosition; some are
 * called on arrival, and others schedule their own next call, which lasts until a change of state
 * cancels it.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "world/npc/fake_tween_path.h"
#include "world/npc/npc_ai.h"

namespace qm {

namespace {

/// A chaser that is near its prey and must still turn by more degrees than this slows down.
constexpr float SHARP_TURN = 45;
constexpr double UNSTUCK_SECONDS = 2;

// The result is not brought back to unit length, so a steep direction comes out short and a
// vertical one zero.
Vec3 level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// A point of the unit disc on the ground, lifted to `height`, as a direction.
Vec3 randomBearing(float height) {
    // The square root spreads the points evenly over the disc. A random value of 0.25 gives radius
    // 0.5, and the inner half of the radius does hold a quarter of the area; without the root they
    // would crowd the centre. At height 0 the radius drops out and a level unit vector remains.
    const float angle = rng().value() * 2 * PI;
    const float radius = std::sqrt(rng().value());
    return normalized(Vec3(radius * std::cos(angle), height, radius * std::sin(angle)));
}

}  // namespace

void NPC_AI::onFrame() {
    // Cleared first, so a state that does not steer in this frame leaves the body's velocity to
    // physics.
    correctVelocity = false;
    switch (state) {
        case AiState::Normal:
            if (normalStats.isFacingPlayer) faceTarget();
            break;
        case AiState::Follow: steerTowards(goToPosition, followStats.TempFollowSpeed()); break;
        case AiState::Run:
            if (!player) break;
            // A random flight heads for the goal that changeRandomRunAwayDirection renews by
            // timer; a plain one heads straight away from the target, computed afresh each frame.
            if (runningStats.isRunRandom) return steerTowards(goToPosition, runningStats.speed);
            Moving(normalized(object().position() - player->position()), runningStats.speed);
            break;
        case AiState::RandomRun: steerTowards(goToPosition, randomrunStats.speed); break;
        case AiState::Chase:
            if (!player) break;
            // A catch may change the state, so the frame ends here instead of steering by the
            // chase just left.
            if (!chasingStats.isCatchOnCollision && checkIfChaseTargetIsNear()) return catchTarget();
            steerTowards(player->position(), chasingStats.speed);
            break;
        case AiState::FakeTween:
            // The next point is chosen before steering, so the character does not spend a frame
            // heading for a point already reached.
            if (checkIfTargetIsNear()) getNextPointOnPath();
            steerTowards(goToPosition, tweenStats.speed);
            break;
        case AiState::FreeRoam:
            // Only limited roaming chooses again on arrival. An unlimited walker gets its next
            // goal from the timer set in changeTargetOnSphere.
            if (freeroamStats.isFreeRoamSphereLimited && checkIfTargetIsNear()) changeTargetOnSphere();
            steerTowards(goToPosition, speed);
            break;
        case AiState::Idle:
            if (idleStats.isFacingPlayer) faceTarget();
            break;
        case AiState::Dead: break;
        case AiState::Attack:
            if (attackStats.shouldFaceWhenAttacking) faceTarget();
            break;
    }
}

void NPC_AI::onPhysicsStep() {
    if (!correctVelocity || !myRigidbody || myRigidbody->isKinematic()) return;
    if (movementType == MovementType::Walking) {
        // Walkers keep the body's own vertical speed; overwriting it would undo gravity on slopes
        // and in falls.
        desiredVelocity.y = myRigidbody->velocity().y;
        myRigidbody->setVelocity(desiredVelocity);
    } else if (movementType == MovementType::Flying) {
        myRigidbody->setVelocity(level(desiredVelocity) + UP * climbSpeed);
    }
}

bool NPC_AI::checkIfTargetIsNear() {
    // Without this, a goal above or below could never be reached on foot. With a required distance
    // of 1, a goal 0.5 away and 3 higher gives 0.25 + 9, which is too far; levelled, it gives 0.25
    // and counts as reached.
    if (movementType == MovementType::Walking) goToPosition.y = object().position().y;
    const Vec3 offset = goToPosition - object().position();
    return glm::dot(offset, offset) < requiredSqrDistanceToChangeTarget;
}

bool NPC_AI::checkIfChaseTargetIsNear() const {
    return player && sqrDistanceToTarget() < chasingStats.requiredSqrDistanceToCatchTarget;
}

void NPC_AI::facePlayer(bool isImmediate) {
    if (!player) return;
    Vec3 direction = player->position() - object().position();
    if (movementType == MovementType::Walking) direction = level(direction);
    // The share of the remaining turn made in this call: a turnSpeed of 4 and a frame of 0.02 s
    // give 0.08.
    if (!isImmediate) direction = slerp(object().forward(), direction, Time::delta() * turnSpeed);
    object().lookAt(object().position() + direction);
}

// Steering

void NPC_AI::steerTowards(Vec3 point, float desiredSpeed) {
    Moving(normalized(point - object().position()), desiredSpeed);
}

// While an obstacle is being avoided, the requested direction no longer turns the character, until
// turnAside ends the manoeuvre. No new rays are cast in that time.
void NPC_AI::Moving(Vec3 lookDirection, float desiredSpeed) {
    const float turn = turnSpeed * Time::delta();
    Vec3 wanted = level(lookDirection);
    Vec3 heading = slerp(object().forward(), wanted, turn);
    if (isAvoidingObstacle) {
        const float angle = angleBetween(object().forward(), desiredDirection);
        // Dividing by the angle makes the turn steady. With a turn of 0.08 rad, about 4.6 degrees,
        // an angle of 46 gives a share of 0.1, and so again about 4.6 degrees. An angle of 0 is
        // taken as finished, which avoids the division.
        heading = turnAside(angle, angle > 0 ? glm::degrees(turn) / angle : 1);
    } else if (raycastData.RaycastsEnabled() && startAvoiding(heading)) {
        const float angle = angleBetween(object().forward(), desiredDirection);
        heading = turnAside(angle, angle * turn / 360);
        wanted = desiredDirection;
    }

    // A zero heading has no direction to look in, so the present rotation is kept. The velocity
    // below is taken from forward after this turn, so the character moves the way it now faces.
    if (normalized(level(heading)) != Vec3(0)) object().setRotation(lookRotation(level(heading)));
    desiredVelocity = object().forward() * desiredSpeed;
    climbSpeed = lookDirection.y * desiredSpeed;
    if (state == AiState::Chase && player &&
        sqrDistanceToTarget() < 2 * chasingStats.requiredSqrDistanceToCatchTarget) {
        const float stillToTurn = angleBetween(level(heading), wanted);
        // At 60 degrees still to turn the speed is halved, which lets the chaser come round
        // instead of circling its prey.
        if (stillToTurn > SHARP_TURN) desiredVelocity *= std::cos(glm::radians(stillToTurn));
    }
    correctVelocity = true;
}

bool NPC_AI::startAvoiding(Vec3 heading) {
    const bool useMiddleRay = raycastData.shouldUseMiddleRay;
    // Both probes must hit. The second overwrites hit and lastHitShoulder, so the choice of side
    // below rests on the probe along the present facing.
    if (!raycastObstacles(heading, hit, useMiddleRay) || !raycastObstacles(object().forward(), hit, useMiddleRay))
        return false;
    const Vec3 up = object().up();
    // Both products run along the obstacle's face, in opposite ways. For up (0,1,0) and a normal
    // of (0,0,-1) the first gives (-1,0,0) and the second (1,0,0); the shoulder that was hit
    // decides between them.
    desiredDirection = lastHitShoulder == Shoulder::First ? glm::cross(up, hit.normal) : glm::cross(hit.normal, up);
    isAvoidingObstacle = true;
    return true;
}

// Once the angle left is below the threshold, the exact direction is returned and the avoidance
// ends, so the next call of Moving follows the goal again.
Vec3 NPC_AI::turnAside(float angle, float share) {
    if (angle >= turnSpeed * Time::delta()) return slerp(object().forward(), desiredDirection, share);
    isAvoidingObstacle = false;
    return desiredDirection;
}

bool NPC_AI::raycastObstacles(Vec3 dir, CastHit& hitInfo, bool useMiddleRay) {
    const Vec3 left = glm::cross(dir, object().up()) * raycastData.shoulderMultiplier;
    const Vec3 middle = object().position() + object().up() * raycastData.enemyHeight;
    // The order is the priority: the first ray in it that hits decides, even if a later one hits
    // something nearer. The middle ray stands last so that a smaller count leaves it out.
    constexpr std::array SHOULDERS{Shoulder::First, Shoulder::Second, Shoulder::Middle};
    const std::size_t count = useMiddleRay ? SHOULDERS.size() : SHOULDERS.size() - 1;
    std::array<Vec3, SHOULDERS.size()> origins{};
    // The enum values -1, 0 and 1 serve as factors, placing the origins on either side of the
    // middle. Renumbering Shoulder would move the rays.
    for (std::size_t i = 0; i < count; ++i) origins.at(i) = middle + left * static_cast<float>(SHOULDERS.at(i));
    const std::vector<std::optional<CastHit>> hits = physics().castRays(
        std::span(origins).first(count), object().forward(), raycastData.rayDistance, raycastData.navigationMask);
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<CastHit>& found = hits[i];
        if (!found) continue;
        // An object on a disabled layer ends the search with no obstacle reported, even if a later
        // ray has hit something else. hitInfo is then left as it was.
        if (raycastData.navigationDisabledMask.contains(found->collider->object().layer())) return false;
        lastHitShoulder = SHOULDERS.at(i);
        hitInfo = *found;
        return true;
    }
    return false;
}

void NPC_AI::tryToUnstuck() {
    unstuckUnlockTime = Time::now() + UNSTUCK_SECONDS;
}

// Goals

template <class Stats>
void NPC_AI::chooseAgainLater(void (NPC_AI::*chooser)(), const Stats& record) {
    // Limits of 2 and 5 seconds with a random value of 0.5 give a delay of 3.5.
    invoke(chooser, lerp(record.runRandomMinTime, record.runRandomMaxTime, rng().value()));
}

void NPC_AI::getNextPointOnPath() {
    if (!tweenStats.fakePath) return;
    tweenStats.setFakePathPoint(tweenStats.fakePath->getNextPoint(tweenStats.FakePathPoint()));
    goToPosition = tweenStats.fakePath->getPoint(tweenStats.FakePathPoint());
}

void NPC_AI::changeTargetOnSphere() {
    if (movementType == MovementType::Flying) {
        goToPosition = startPosition + rng().insideUnitSphere() * freeroamStats.freeRoamLimitDistance;
    } else if (movementType == MovementType::Walking && state == AiState::FreeRoam) {
        const bool limited = freeroamStats.isFreeRoamSphereLimited;
        // randomBearing(0) has unit length, so the goal lies on the rim of the circle rather than
        // inside it: with a limit of 10, exactly 10 from the starting position.
        goToPosition = startPosition + randomBearing(0) * (limited ? freeroamStats.freeRoamLimitDistance
                                                                   : freeroamStats.runRandomRadius);
        if (!limited) chooseAgainLater(&NPC_AI::changeTargetOnSphere, freeroamStats);
    }
}

template <class Stats>
void NPC_AI::runSomewhere(const Stats& record) {
    const bool flying = movementType == MovementType::Flying;
    if (flying || movementType == MovementType::Walking) {
        const Vec3 direction{rng().value() - 0.5f, flying ? rng().value() - 0.5f : 0, rng().value() - 0.5f};
        // The distance is what the character covers at full speed in the longest wait: 5 seconds
        // at speed 6 put the goal 30 away. The next choice therefore comes before it can arrive
        // and stop.
        goToPosition = object().position() + normalized(direction) * record.runRandomMaxTime * record.speed;
    }
    chooseAgainLater(&NPC_AI::changeRandomDirection, record);
}

// In other states nothing is chosen or scheduled, so a chain of choices ends here.
void NPC_AI::changeRandomDirection() {
    if (state == AiState::RandomRun) runSomewhere(randomrunStats);
    if (state == AiState::FreeRoam && !freeroamStats.isFreeRoamSphereLimited) runSomewhere(freeroamStats);
}

void NPC_AI::changeRandomRunAwayDirection() {
    const bool flying = movementType == MovementType::Flying;
    if (player && (flying || movementType == MovementType::Walking)) {
        const Vec3 here = object().position();
        const Vec3 swerve = flying ? rng().insideUnitSphere() : randomBearing(here.y);
        // A unit vector away from the target plus a swerve no longer than 1, so the goal is at
        // most twice runRandomRadius away. Without a target the old goal stays, but the timer
        // below keeps running.
        goToPosition = here + (normalized(here - player->position()) + swerve) * runningStats.runRandomRadius;
    }
    chooseAgainLater(&NPC_AI::changeRandomRunAwayDirection, runningStats);
}

void NPC_AI::changeFollowPoint() {
    if (!followStats.followObject) return;
    const bool flying = movementType == MovementType::Flying;
    if (flying || movementType == MovementType::Walking) {
        goToPosition = followStats.followObject->position();
        if (followStats.randomFollow) {
            goToPosition +=
                (flying ? rng().insideUnitSphere() : randomBearing(startPosition.y)) * followStats.followRandomRadius;
        }
    }
    // The pace that reaches the goal just as the next one is chosen, up to the maximum. A distance
    // of 12 and an interval of 2 ask for 6; with a maximum of 5 the character falls behind. The
    // clip is then scaled to the same pace.
    const float toArriveInTime = glm::distance(object().position(), goToPosition) / followStats.constantFollowFrequency;
    followStats.setTempFollowSpeed(std::min(followStats.followMaxSpeed, toArriveInTime));
    changeAnimationSpeed(followStats.animationData.STATE_ANIMATION_NAME, followStats.TempFollowSpeed(),
                         followStats.speed);
}

}  // namespace qm
