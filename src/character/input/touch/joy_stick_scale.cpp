/*
 * Picks a size and an offset for the sibling joystick once, at the start, from the physical
 * diagonal of the screen. Screens between the two thresholds, or exactly on one, leave the
 * joystick with its own values.
 */
#include "character/input/touch/joy_stick_scale.h"

#include "platform/input/input.h"
#include "platform/input/joystick.h"
#include "platform/scene/type.h"

namespace qm {

void JoyStickScale::describe(Type<JoyStickScale>& type) {
    type.field("TabletInchSizeThreshold", &JoyStickScale::TabletInchSizeThreshold)
        .field("TabletAreaRadius", &JoyStickScale::TabletAreaRadius)
        .field("TabletTouchRadius", &JoyStickScale::TabletTouchRadius)
        .field("TabletOffset", &JoyStickScale::TabletOffset)
        .field("SmallPhoneInchSizeThreshold", &JoyStickScale::SmallPhoneInchSizeThreshold)
        .field("SmallPhoneAreaRadius", &JoyStickScale::SmallPhoneAreaRadius)
        .field("SmallPhoneTouchRadius", &JoyStickScale::SmallPhoneTouchRadius)
        .field("SmallPhoneOffset", &JoyStickScale::SmallPhoneOffset);
}

void JoyStickScale::onStart() {
    // Zero means unset, so an offset of exactly zero cannot be chosen through the field.
    if (TabletOffset == Vec2(0)) TabletOffset = {-70, 70};
    if (SmallPhoneOffset == Vec2(0)) SmallPhoneOffset = {-115, 120};

    const auto fit = [joystick = sibling<Joystick>()](float areaRadius, float knobSize, Vec2 offset) {
        joystick->areaRadius = areaRadius;
        joystick->knobSize = knobSize;
        joystick->offset = offset;
    };
    // The pixel diagonal divided by the dots per inch: 1200 by 1600 pixels is 2000 across, which
    // at 200 dpi makes 10 inches and, with the default threshold of 8, a tablet.
    const float inches = glm::length(input().screen().size()) / input().screen().dpi;
    if (inches > TabletInchSizeThreshold) {
        fit(TabletAreaRadius, TabletTouchRadius, TabletOffset);
    } else if (inches < SmallPhoneInchSizeThreshold) {
        fit(SmallPhoneAreaRadius, SmallPhoneTouchRadius, SmallPhoneOffset);
    }
}

}  // namespace qm
