/*
 * Translates gestures and joystick moves into calls on one InputController. Held touches feed a
 * swipe with their movement and lifted ones end it, taps and the joystick map to calls of their
 * own, and the jump button goes through the JumpPresses member.
 */
#include "character/input/touch/touch_bindings.h"

#include "character/input/input_controller.h"
#include "platform/input/gestures.h"
#include "platform/input/joystick.h"
#include "platform/scene/type.h"

namespace qm {

void TouchBindings::describe(Type<TouchBindings>& type) {
    type.field("inputController", &TouchBindings::inputController)
        .field("doubleJumpTime", &TouchBindings::doubleJumpTime)
        .method("buttonJumpDown", &TouchBindings::buttonJumpDown);
}

void TouchBindings::touchStay(const Gesture& gesture) {
    inputController->processSwipe(gesture.deltaPosition);
}

void TouchBindings::touchUp(const Gesture& gesture) {
    inputController->endSwipeWithValue(gesture.deltaPosition);
}

void TouchBindings::singleTap(const Gesture& gesture) {
    inputController->singleTap(gesture);
}

void TouchBindings::doubleTap(const Gesture& gesture) {
    // A double tap asks for the double jump directly and leaves the button's press state alone.
    inputController->doubleJump();
}

void TouchBindings::joystickMoveStay(const JoystickMove& move) {
    inputController->move(move.value);
}

void TouchBindings::joystickMoveEnd(const JoystickMove& move) {
    inputController->endMove(move.value);
}

void TouchBindings::buttonJumpDown() {
    // The state in presses lasts between calls, which lets one press be related to another within
    // doubleJumpTime.
    presses.press(*inputController, doubleJumpTime);
}

}  // namespace qm
