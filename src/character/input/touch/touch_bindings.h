/*
 * Declares the handlers that TouchInputReceiver calls, most of them through member pointers, so
 * the gesture handlers must keep one shared signature.
 */
#pragma once

#include "character/input/jump_presses.h"
#include "platform/scene/component.h"

namespace qm {

struct Gesture;
struct JoystickMove;

/// Gives accepted touches, the joystick and the jump button their meaning in a level.
class TouchBindings : public Component {
public:
    static void describe(Type<TouchBindings>& type);

    // Does nothing, but gives the receiver a handler to name when it starts tracking a touch.
    void touchDown(const Gesture& gesture) {}
    void touchStay(const Gesture& gesture);
    void touchUp(const Gesture& gesture);
    // Swipes share the touch handlers, so both kinds of gesture steer the controller in the same
    // way.
    void swipeDown(const Gesture& gesture) { touchStay(gesture); }
    void swipeStay(const Gesture& gesture) { touchStay(gesture); }
    void swipeUp(const Gesture& gesture) { touchUp(gesture); }
    void singleTap(const Gesture& gesture);
    void doubleTap(const Gesture& gesture);
    void joystickMoveStart(const JoystickMove& move) {}
    void joystickMoveStay(const JoystickMove& move);
    void joystickMoveEnd(const JoystickMove& move);
    void buttonJumpDown();

private:
    Ref<InputController> inputController;
    float doubleJumpTime = JumpPresses::DEFAULT_WINDOW;
    JumpPresses presses;
};

}  // namespace qm
