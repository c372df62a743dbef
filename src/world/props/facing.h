#pragma once

#include "platform/scene/component.h"

namespace qm {

// For signs and markers that must stay readable. They go by the scene's "3rdPersonCamera", and rest where there is
// none.

/// Turns its back squarely to the camera, as flat text needs.
class LookAtCamera : public Component {
    void onStart() override;
    void onFrame() override;

    Ref<Object> cameraTransform;
};

/// Turns its front to the camera, but stays upright.
class LookAtCameraAdvanced : public Component {
    void onStart() override;
    void onFrame() override;

    Ref<Object> cameraTransform;
};

/// Turns its front to an object.
class simpleLookat : public Component {
public:
    static void describe(Type<simpleLookat>& type);

private:
    void onLateFrame() override;

    Ref<Object> target;
};

/// Grows with its distance from the camera.
class ScaleWithDistance : public Component {
public:
    static constexpr double REPEAT_RATE = 0.1;
    static constexpr float MAX_SIZE = 0.3f;
    static constexpr float MAX_DISTANCE = 50;
    static constexpr float MIN_DISTANCE = 10;

    void changeScaleBasedOnDistance();

private:
    void onStart() override;

    float minSize = 0;
    Ref<Object> _cameraTransform;
};

}  // namespace qm
