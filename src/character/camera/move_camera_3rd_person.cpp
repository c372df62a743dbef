#include "character/camera/move_camera_3rd_person.h"

#include <algorithm>
#include <cmath>

#include "character/camera/follow_point.h"
#include "character/movement/move_state.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace qm {

namespace {

/// A gap in yaw below which `closeAngleFollowDamping` applies.
constexpr float CLOSE_ANGLE = 30;
/// Within this many degrees of its goal the pitch keeps its pace, so that it settles rather than creeps.
constexpr float SETTLING_ANGLE = 8;
/// In camera radii: a little over one, so that a sweep along a ceiling does not graze it.
constexpr float CEILING_CLEARANCE = 1.25f;
/// How far short of what it touches the camera stops, so that it does not rest on a surface.
constexpr float CAST_SKIN = 0.01f;
/// The share of the way back to the full distance that the camera covers per second, once out of the way.
constexpr float EASING_OUT = 3;
/// Steps of a radius by which the camera comes in out of something that it has ended up in.
constexpr int MOST_STEPS_IN = 20;

}  // namespace

void MoveCamera3rdPerson::describe(Type<MoveCamera3rdPerson>& type) {
    type.inherit<MoveCamera>().stepOrder(FollowPoint::STEP_ORDER + 1);
    type.field("rotateAroundTransform", &MoveCamera3rdPerson::rotateAroundTransform)
        .field("lookAtPoint", &MoveCamera3rdPerson::lookAtPoint)
        .field("followingCameraPoint", &MoveCamera3rdPerson::followingCameraPoint)
        .field("constantDistance", &MoveCamera3rdPerson::constantDistance)
        .field("shortDistance", &MoveCamera3rdPerson::shortDistance)
        .field("damping", &MoveCamera3rdPerson::damping)
        .field("followDamping", &MoveCamera3rdPerson::followDamping)
        .field("closeAngleFollowDamping", &MoveCamera3rdPerson::closeAngleFollowDamping)
        .field("slowComebackStaticX", &MoveCamera3rdPerson::slowComebackStaticX)
        .field("slowComebackStaticY", &MoveCamera3rdPerson::slowComebackStaticY)
        .field("slowComebackMovingX", &MoveCamera3rdPerson::slowComebackMovingX)
        .field("slowComebackMovingY", &MoveCamera3rdPerson::slowComebackMovingY)
        .field("mask", &MoveCamera3rdPerson::mask)
        .field("cameraDimensions", &MoveCamera3rdPerson::cameraDimensions);
}

void MoveCamera3rdPerson::onCreate() {
    rotatingCentralPoint = camTransform->parent();
    const Vec3 angles = rotatingCentralPoint->localEulerAngles();
    rotationX = angles.y;
    rotationY = startRotationY = angles.x;
}

void MoveCamera3rdPerson::onStart() {
    MoveCamera::onStart();
    rotate(Vec2(0));
    clearDeltaPositions();
}

void MoveCamera3rdPerson::onLateFrame() {
    if (MoveState::Instance()->isRotating) {
        // The dog has moved since the swipe placed the camera.
        snapUpdateCamera();
    } else {
        slowComeback();
    }
}

void MoveCamera3rdPerson::rotate(Vec2 deltaPosition) {
    if (shouldSmoothRotation) {
        makeAverageDeltaPosition(deltaPosition);
    } else {
        avgDeltaPosition = deltaPosition;
    }
    rotationX += avgDeltaPosition.x * sensitivityX;
    rotationY -= avgDeltaPosition.y * sensitivityY;
    correctRotationBoundries();
    updateCentralPointRotation();
    snapUpdateCamera();
    keepRotationReadable();
}

void MoveCamera3rdPerson::endRotation(Vec2 deltaPosition) {
    if (shouldProcessLastMove) rotate(deltaPosition);
}

void MoveCamera3rdPerson::jumpBehindTarget() {
    rotationX = rotateAroundTransform->eulerAngles().y;
    updateCentralPointRotation();
}

void MoveCamera3rdPerson::slowComeback() {
    const bool moving = MoveState::Instance()->isMoving;
    const Vec3 angles = rotatingCentralPoint->eulerAngles();
    rotationX = angles.y;
    rotationY = angles.x;
    float rate = moving ? followDamping : damping;

    if (rotateAroundTransform && (moving ? slowComebackMovingX : slowComebackStaticX)) {
        const float heading = rotateAroundTransform->eulerAngles().y;
        if (rate == 0 && std::abs(deltaAngle(rotationX, heading)) < CLOSE_ANGLE) rate = closeAngleFollowDamping;
        rotationX = wrapAngle(lerpAngle(rotationX, heading, rate * Time::delta()));
    }
    const float pitchGap = std::abs(deltaAngle(rotationY, startRotationY));
    if (pitchGap > 0 && (moving ? slowComebackMovingY : slowComebackStaticY)) {
        const float boost = std::max(SETTLING_ANGLE / pitchGap, 1.0f);
        rotationY = wrapAngle(lerpAngle(rotationY, startRotationY, boost * rate * Time::delta()));
    }
    updateCentralPointRotation();
    snapUpdateCamera();
}

void MoveCamera3rdPerson::updateCentralPointRotation() {
    rotatingCentralPoint->setEulerAngles({rotationY, rotationX, 0});
}

void MoveCamera3rdPerson::snapUpdateCamera() {
    const float distance = MoveState::Instance()->useShortCamera ? shortDistance : constantDistance;
    Vec3 wanted = rotatingCentralPoint->position() - rotatingCentralPoint->forward() * distance;
    Vec3 subject = lookAtPoint->position();

    // The look-at point is above the dog, so a high jump indoors would put it in the ceiling and the camera beyond.
    const float highest = headroom(std::max(wanted.y, subject.y));
    wanted.y = std::min(wanted.y, highest);
    subject.y = std::min(subject.y, highest);
    subject = clearAboveDog(subject);

    camTransform->setPosition(clearOfWalls(subject, wanted, distance));
    camTransform->lookAt(subject);
}

/// `height`, or less where the camera would meet a ceiling over the dog.
float MoveCamera3rdPerson::headroom(float height) const {
    const Vec3 from = rotatingCentralPoint->position();
    const float clearance = cameraDimensions * CEILING_CLEARANCE;
    const auto ceiling = physics().castRay(from, UP, std::max(height - from.y, 0.0f) + clearance, mask);
    return ceiling ? ceiling->point.y - clearance : height;
}

/// The look-at point, or the nearest to it that the camera could be at: it may lie in a table that the dog is under,
/// and a cast that started there would pass through the table. The cast starts inside the dog, where nothing of the
/// mask can be.
Vec3 MoveCamera3rdPerson::clearAboveDog(Vec3 subject) const {
    const Vec3 from = rotatingCentralPoint->position();
    const float length = glm::distance(from, subject);
    if (length < 1e-4f) return subject;
    const Vec3 direction = (subject - from) / length;
    const auto hit = physics().castSphere(from, cameraDimensions, direction, length, mask);
    return hit ? from + direction * std::max(hit->distance - CAST_SKIN, 0.0f) : subject;
}

Vec3 MoveCamera3rdPerson::clearOfWalls(Vec3 subject, Vec3 wanted, float distance) {
    const Vec3 direction = normalized(wanted - subject);
    float clear = glm::distance(subject, wanted);
    if (MoveState::Instance()->raycastsAllowed) {
        // Where the sphere first touches; for a sphere, the hit point moved out along the normal by its radius.
        const auto hit = physics().castSphere(subject, cameraDimensions, direction, distance, mask);
        if (hit) clear = std::max(hit->distance - CAST_SKIN, 0.0f);
    } else {
        const auto hit = physics().castRay(subject + direction * cameraDimensions, direction, distance, mask);
        if (hit) {
            const float reached = glm::distance(hit->point, subject);
            const bool roomToSpare = reached > std::sqrt(5.0f) * cameraDimensions;
            clear = roomToSpare ? reached - cameraDimensions : reached;
        }
    }
    // In at once, before anything can be seen from inside; out again gently, so that a post that the dog runs past
    // does not make the picture jump back and forth.
    const double now = Time::now();
    if (clear < reach || reach < 0) {
        reach = clear;
    } else {
        const float share = std::min(float(now - placedAt) * EASING_OUT, 1.0f);
        reach += (clear - reach) * share;
    }
    placedAt = now;
    // A sweep misses what it starts in.
    for (int step = 0; reach > 0 && step < MOST_STEPS_IN; ++step) {
        if (physics().overlapSphere(subject + direction * reach, cameraDimensions, mask).empty()) break;
        reach = std::max(reach - cameraDimensions, 0.0f);
    }
    return subject + direction * reach;
}

}  // namespace qm
