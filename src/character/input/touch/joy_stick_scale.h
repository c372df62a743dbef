#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Fits the joystick on its object to a thumb: smaller on a tablet, larger on a small phone.
class JoyStickScale : public Component {
public:
    static void describe(Type<JoyStickScale>& type);

private:
    void onStart() override;

    double TabletInchSizeThreshold = 8;
    float TabletAreaRadius = 100;
    float TabletTouchRadius = 90;
    Vec2 TabletOffset{0};  // zero stands for the usual one
    double SmallPhoneInchSizeThreshold = 4.6;
    float SmallPhoneAreaRadius = 140;
    float SmallPhoneTouchRadius = 115;
    Vec2 SmallPhoneOffset{0};
};

}  // namespace qm
