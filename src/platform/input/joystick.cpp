/*
 * Turns touches into joystick events. Each frame onFrame follows the one finger that holds the
 * stick and hands its place to report, which applies the dead zone, stores the result and fires
 * the events; onDisable goes through report too, so a push under way still gets its moveEnd.
 */
#include "platform/input/joystick.h"

#include <algorithm>
#include <utility>

#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr float REACH = 1.6f;  // radii within which a finger takes hold, since nobody looks at their thumb

}  // namespace

void Joystick::describe(Type<Joystick>& type) {
    type.field("areaRadius", &Joystick::areaRadius)
        .field("knobSize", &Joystick::knobSize)
        .field("offset", &Joystick::offset)
        .field("deadZone", &Joystick::deadZone)
        .field("speed", &Joystick::speed)
        .field("areaColor", &Joystick::areaColor)
        .field("knobColor", &Joystick::knobColor)
        .stepOrder(-110);
}

void Joystick::onFrame() {
    std::optional<Vec2> held;
    for (const Touch& touch : input().touches()) {
        const auto axisAt = [&](Vec2 pixel) {
            return (pixel / input().screen().pixelsPerUnit() - centre()) / areaRadius;
        };
        if (!finger && touch.began && !touch.claimed && glm::length(axisAt(touch.start)) <= REACH) {
            finger = touch.finger;
            input().claim(touch.finger);
        }
        if (finger == touch.finger && !touch.ended) held = axisAt(touch.position);
    }
    // Covers a lifted finger as well as one that has vanished from the list, so the next touch can
    // take hold.
    if (!held) finger.reset();
    report(held ? *held / std::max(glm::length(*held), 1.0f) : Vec2(0));
}

void Joystick::onDisable() {
    finger.reset();
    report({0, 0});
}

void Joystick::report(Vec2 axis) {
    // With a dead zone of 0.12, a push of 0.56 gives (0.56 - 0.12) / 0.88 = 0.5, times speed.
    const Vec2 value = normalized(axis) * inverseLerp(deadZone, 1, glm::length(axis)) * speed;
    // Stored before any event fires, so listeners that ask for knobOffset see the new place.
    const bool wasPushed = std::exchange(current, {axis, value}).value != Vec2(0);
    if (value != Vec2(0)) {
        if (!wasPushed) moveStart(current);
        move(current);
    } else if (wasPushed) {
        moveEnd(current);
    }
}

}  // namespace qm
