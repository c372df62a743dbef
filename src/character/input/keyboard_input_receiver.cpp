/*
 * Reads the named axes and buttons each frame and turns them into calls on the InputController.
 * Steering comes first and runs even while the game stands still, so that letting go of a key
 * during a pause still ends the movement; the other keys are dropped then. Two things carry over
 * between frames: the jump presses, and whether the dog was being steered.
 */
#include "character/input/keyboard_input_receiver.h"

#include "character/input/input_controller.h"
#include "flow/game_state.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

// One divided by the square root of 2.
constexpr float DIAGONAL_FACTOR = 0.70710677f;

}  // namespace

void KeyboardInputReceiver::describe(Type<KeyboardInputReceiver>& type) {
    using Self = KeyboardInputReceiver;
    type.field("inputController", &Self::inputController)
        .field("moveEnabled", &Self::moveEnabled)
        .field("jumpEnabled", &Self::jumpEnabled)
        .field("attackEnabled", &Self::attackEnabled)
        .field("pauseEnabled", &Self::pauseEnabled)
        .field("doubleJumpEnabled", &Self::doubleJumpEnabled)
        .field("doubleJumpTime", &Self::doubleJumpTime)
        .field("verticalMainAxis", &Self::verticalMainAxis)
        .field("horizontalMainAxis", &Self::horizontalMainAxis)
        .stepOrder(-50);  // before the dog's own step, so that it answers in the same frame
}

void KeyboardInputReceiver::onFrame() {
    if (moveEnabled) steer();
    // Whatever stopped the game has the keys now; Escape then presses its back button.
    if (InputController::playStandsStill()) return;

    if (jumpEnabled && doubleJumpEnabled && input().buttonDown("Jump")) presses.press(*inputController, doubleJumpTime);
    if (attackEnabled && input().buttonDown("Attack")) inputController->attack1();
    if (input().buttonDown("Interact")) inputController->useWhatIsInReach();
    // A pause asked for before the scene is set up is ignored.
    if (pauseEnabled && input().buttonDown("Pause") && GameState::Instance()->initializedScene)
        inputController->pause();
}

void KeyboardInputReceiver::steer() {
    const Vec2 direction{input().axis(horizontalMainAxis), input().axis(verticalMainAxis)};
    const bool moving = direction != Vec2(0);
    if (moving) {
        // Two keys at once would give (1, 1), which is 1.41 long; scaled, it becomes (0.707,
        // 0.707), of length 1 like a straight push.
        inputController->move(direction.x != 0 && direction.y != 0 ? direction * DIAGONAL_FACTOR : direction);
    } else if (wasMovingPreviousFrame) {
        // Sent once, in the first frame without a direction; the flag is then cleared, so an idle
        // keyboard sends nothing more.
        inputController->endMove({0, 0});
    }
    wasMovingPreviousFrame = moving;
}

}  // namespace qm
