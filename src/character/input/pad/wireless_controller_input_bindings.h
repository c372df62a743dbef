#pragma once

#include "platform/scene/component.h"

namespace qm {

/// What a screen does with the pad. Button 4 is the bottom face button, 3 the right, 1 the left and 2 the top; A is
/// back and B is start.
class WirelessControllerInputBindings : public Component {
public:
    // In every frame that a button is held, the first included.
    virtual void Button1Pressed() {}
    virtual void Button2Pressed() {}
    virtual void Button3Pressed() {}
    virtual void Button4Pressed() {}
    virtual void ButtonLBPressed() {}
    virtual void ButtonRBPressed() {}
    virtual void ButtonLTPressed() {}
    virtual void ButtonRTPressed() {}
    virtual void ButtonAPressed() {}
    virtual void ButtonBPressed() {}

    // In the frame that it goes down.
    virtual void Button1Down() {}
    virtual void Button2Down() {}
    virtual void Button3Down() {}
    virtual void Button4Down() {}
    virtual void ButtonLBDown() {}
    virtual void ButtonRBDown() {}
    virtual void ButtonLTDown() {}
    virtual void ButtonRTDown() {}
    virtual void ButtonADown() {}
    virtual void ButtonBDown() {}

    // In every frame that a control stays pushed, after the first.
    virtual void LeftStickMove(Vec2 moveDirection) {}
    virtual void RightStickMove(Vec2 moveDirection) {}
    virtual void DpadArrowPressed(Vec2 direction) {}

    // In the first.
    virtual void LeftStickMoveStart(Vec2 moveDirection) {}
    virtual void RightStickMoveStart(Vec2 moveDirection) {}
    virtual void DpadArrowDown(Vec2 direction) {}

    // In the frame after the last.
    virtual void LeftStickStop(Vec2 direction) {}
    virtual void RightStickStop(Vec2 direction) {}
    virtual void DPadReturn(Vec2 direction) {}
};

}  // namespace qm
