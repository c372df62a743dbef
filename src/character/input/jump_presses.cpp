/*
 * Pairs presses by the time since the last plain jump, the only state kept between them.
 */
#include "character/input/jump_presses.h"

#include "character/input/input_controller.h"

namespace qm {

void JumpPresses::press(InputController& controller, float window) {
    if (Time::now() - lastJumpTime < window) {
        // This lies 50 seconds before time 0, well outside a window of 0.3, so the next press is a
        // plain jump.
        lastJumpTime = NEVER;
        controller.doubleJump();
    } else {
        lastJumpTime = Time::now();
        controller.jump();
    }
}

}  // namespace qm
