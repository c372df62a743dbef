#pragma once

#include <optional>

#include "platform/scene/event.h"

namespace qm {

/// How far the on-screen joystick is pushed; right and up are positive.
struct JoystickMove {
    Vec2 axis{};   ///< the knob's place, within the unit circle
    Vec2 value{};  ///< the same without the dead zone, times the joystick's `speed`
};

/// The on-screen joystick in the bottom-left corner: what it feels and reports, not how it is drawn. Sizes are in units
/// of the virtual screen.
class Joystick : public Component {
public:
    static void describe(Type<Joystick>& type);

    /// The middle of its area.
    Vec2 centre() const { return Vec2(areaRadius - offset.x, areaRadius + offset.y); }
    /// The knob's place from there.
    Vec2 knobOffset() const { return current.axis * areaRadius; }

    /// `move` comes in every frame while the knob is out of the dead zone, the first included; `moveEnd` reports zero.
    Event<const JoystickMove&> moveStart, move, moveEnd;

    float areaRadius = 110;
    float knobSize = 100;
    Vec2 offset{-60, 60};    ///< x leads from its area to the screen's left edge, y from the bottom edge to its area
    float deadZone = 0.12f;  ///< of the radius
    Vec2 speed{1, 1};
    Color areaColor;
    Color knobColor;

private:
    void onFrame() override;
    void onDisable() override;
    void report(Vec2 axis);

    std::optional<int> finger;
    JoystickMove current;
};

}  // namespace qm
