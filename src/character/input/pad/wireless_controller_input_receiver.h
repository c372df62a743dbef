/*
 * Declares a component that works once per frame and keeps the axis values and the three moving
 * flags as members, so that they last from one frame to the next. The bindings are held through a
 * Ref to a type that is only forward declared here.
 */
#pragma once

#include <array>
#include <optional>

#include "platform/input/key.h"
#include "platform/scene/component.h"

namespace qm {

class WirelessControllerInputBindings;

/// Reads the pad in every frame and calls the bindings of its scene.
class WirelessControllerInputReceiver : public Component {
public:
    static void describe(Type<WirelessControllerInputReceiver>& type);

private:
    void onFrame() override;
    void showDiagnostics(std::optional<int> pressedButton);

    Ref<WirelessControllerInputBindings> inputBindings;
    float leftStickDisableThreshold = 0.05f;
    float rightStickDisableThreshold = 0.1f;
    bool showDebugGUI = false;

    // The empty braces set each axis to zero until a value is written.
    std::array<float, PAD_AXIS_COUNT> axisInput{};
    bool leftStickMoving = false;
    bool rightStickMoving = false;
    bool dPadMoving = false;
    Ref<Object> diagnostics;
};

}  // namespace qm
