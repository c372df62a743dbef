/*
 * Carries the pad's events in a level to the InputController. The buttons ask playStandsStill()
 * before they act on the dog or its surroundings, whereas the sticks always pass, so that a stick
 * released during a pause still ends its movement. The right stick is converted to a swipe, which
 * lets it share the camera path of the touch screen.
 */
#include "character/input/pad/wireless_controller_gameplay_input_bindings.h"

#include "character/input/input_controller.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace qm {

void WirelessControllerGameplayInputBindings::describe(Type<WirelessControllerGameplayInputBindings>& type) {
    type.inherit<WirelessControllerSimpleMenuBindings>()
        .field("inputController", &WirelessControllerGameplayInputBindings::inputController)
        .field("swipeSpeed", &WirelessControllerGameplayInputBindings::swipeSpeed);
}

void WirelessControllerGameplayInputBindings::Button1Down() {
    if (!InputController::playStandsStill()) inputController->useWhatIsInReach();
}

void WirelessControllerGameplayInputBindings::Button3Down() {
    if (!InputController::playStandsStill()) inputController->attack1();
}

void WirelessControllerGameplayInputBindings::Button4Down() {
    // The confirm buttons are tried before the pause is asked about, since a popup may itself have
    // stopped the game. A press that confirms does not jump as well.
    if (!pressFirstUsable(forwardButtons) && !InputController::playStandsStill()) inputController->jump();
}

void WirelessControllerGameplayInputBindings::LeftStickMove(Vec2 moveDirection) {
    inputController->move(moveDirection);
}

void WirelessControllerGameplayInputBindings::RightStickMove(Vec2 moveDirection) {
    inputController->processSwipe(asSwipe(moveDirection));
}

void WirelessControllerGameplayInputBindings::LeftStickStop(Vec2 direction) {
    inputController->endMove(direction);
}

void WirelessControllerGameplayInputBindings::RightStickStop(Vec2 direction) {
    inputController->endSwipeWithValue(asSwipe(direction));
}

Vec2 WirelessControllerGameplayInputBindings::asSwipe(Vec2 tilt) const {
    // Screens per second times pixels times seconds gives the pixels for this frame: a full tilt
    // at speed 0.5 on a width of 1920 makes 960 a second, or 16 in a frame of 1/60 s. Real time
    // keeps the turn independent of the game's time scale.
    return swipeSpeed ? tilt * *swipeSpeed * input().screen().size() * Time::realDelta() : tilt;
}

}  // namespace qm
