#pragma once

#include <deque>

#include "platform/scene/component.h"

namespace qm {

/// What the player's cameras share: yaw (X) and pitch (Y) in degrees, their bounds, and the smoothing of swipes.
class MoveCamera : public Component {
public:
    static void describe(Type<MoveCamera>& type);

    /// Switches the camera's picture and ears.
    void toggleActive(bool isActive);
    /// Rescales the sensitivities from a screen of 800 by 480 pixels to this one.
    void correctSensitivity();
    /// Takes a swipe's next movement into `avgDeltaPosition`. The first three are eased in.
    void makeAverageDeltaPosition(Vec2 deltaPosition);
    void clearDeltaPositions();
    void correctRotationBoundries();
    void keepRotationReadable();

    Ref<Object> camTransform;  ///< the object with the `Camera`
    float sensitivityX = 1;    ///< degrees per pixel of a swipe
    float sensitivityY = 1;
    float rotationX = 0;
    float rotationY = 0;
    Vec2 avgDeltaPosition{0};

protected:
    void onStart() override;

    bool shouldSmoothRotation = false;
    bool shouldProcessLastMove = false;  // applies a swipe's last movement once more on release

private:
    bool sensitivityScreenDependant = true;  // divides the sensitivities by the screen's size in inches
    float minimumY = 0;
    float maximumY = 30;
    int maxPositions = 10;
    std::deque<Vec2> deltaPositions;
};

/// The slot for a view through the dog's eyes. It stays as it is placed.
class MoveCamera1stPerson : public MoveCamera {
public:
    static void describe(Type<MoveCamera1stPerson>& type);

private:
    void onStart() override {}
};

}  // namespace qm
