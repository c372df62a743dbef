/*
 * Holds the swipe arithmetic for the player's cameras: movements are averaged, and the angles are
 * bounded and brought back towards a single turn. The orbiting camera adds the average times the
 * sensitivity to its angles, then applies the bounds before it places itself.
 */
#include "character/camera/move_camera.h"

#include <algorithm>
#include <numeric>

#include "character/camera/view_switch.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace qm {

void MoveCamera::describe(Type<MoveCamera>& type) {
    type.field("camTransform", &MoveCamera::camTransform)
        .field("sensitivityScreenDependant", &MoveCamera::sensitivityScreenDependant)
        .field("sensitivityX", &MoveCamera::sensitivityX)
        .field("sensitivityY", &MoveCamera::sensitivityY)
        .field("minimumY", &MoveCamera::minimumY)
        .field("maximumY", &MoveCamera::maximumY)
        .field("shouldSmoothRotation", &MoveCamera::shouldSmoothRotation)
        .field("maxPositions", &MoveCamera::maxPositions)
        .field("shouldProcessLastMove", &MoveCamera::shouldProcessLastMove);
}

void MoveCamera::onStart() {
    if (!sensitivityScreenDependant) return;
    const Screen& screen = input().screen();
    // The clamp keeps a reported density of 0 from dividing by zero. At 160 dpi, 800 pixels are 5
    // inches, so a sensitivity of 1 becomes 0.2.
    const Vec2 inches = screen.size() / std::clamp(screen.dpi, 1.0f, 1000.0f);
    sensitivityX /= inches.x;
    sensitivityY /= inches.y;
}

void MoveCamera::toggleActive(bool isActive) {
    switchView(*camTransform, isActive);
}

void MoveCamera::correctSensitivity() {
    const Vec2 pixels = input().screen().size();
    sensitivityX *= 800 / pixels.x;
    sensitivityY *= 480 / pixels.y;
}

void MoveCamera::makeAverageDeltaPosition(Vec2 deltaPosition) {
    static constexpr std::array EASE_IN{0.35f, 0.56f, 0.7f};

    // The check for empty guards the pop when `maxPositions` is 0 or less.
    if (!deltaPositions.empty() && std::ssize(deltaPositions) >= maxPositions) deltaPositions.pop_front();
    deltaPositions.push_back(deltaPosition);
    const std::size_t count = deltaPositions.size();
    avgDeltaPosition =
        std::accumulate(deltaPositions.begin(), deltaPositions.end(), Vec2(0)) / static_cast<float>(count);
    // Movements of 10 and then 20 give 3.5, then 15 * 0.56 = 8.4; from the fourth on, the plain
    // mean counts.
    if (count <= EASE_IN.size()) avgDeltaPosition *= EASE_IN[count - 1];
}

void MoveCamera::clearDeltaPositions() {
    deltaPositions.clear();
    avgDeltaPosition = Vec2(0);
}

void MoveCamera::correctRotationBoundries() {
    // Pitches above the horizon are kept as angles just below 360.
    if (minimumY >= 0) {
        rotationY = std::clamp(rotationY, minimumY, maximumY);
    } else if (maximumY > 0) {
        const float pitch = wrapAngle(rotationY);
        const float lowest = minimumY + 360;
        // Outside the bounds the nearer one wins. With -20 and 30, a pitch of 100 is 70 past 30
        // but 240 short of 340, so it becomes 30; 300 becomes -20, which `keepRotationReadable`
        // turns into 340.
        if (pitch > maximumY && pitch < lowest) rotationY = lowest - pitch <= pitch - maximumY ? minimumY : maximumY;
    } else {
        rotationY = std::clamp(rotationY, minimumY + 360, maximumY + 360);
    }
}

void MoveCamera::keepRotationReadable() {
    for (float* angle : {&rotationX, &rotationY}) {
        // Takes off one turn per call, not several.
        if (*angle > 360) *angle -= 360;
        if (*angle < 0) *angle += 360;
    }
}

void MoveCamera1stPerson::describe(Type<MoveCamera1stPerson>& type) {
    type.inherit<MoveCamera>();
}

}  // namespace qm
