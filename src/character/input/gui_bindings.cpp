/*
 * Forwards the buttons of a level's screen to the InputController, which decides whether a call
 * applies, for instance in multiplayer. describe() registers the handlers without parameters by
 * name; the two that take a level are left to callers in code. The jump button alone keeps state
 * between presses, in its own JumpPresses, so that its presses pair up with each other and not
 * with those of a key.
 */
#include "character/input/gui_bindings.h"

#include "character/input/input_controller.h"
#include "platform/scene/type.h"

namespace qm {

void GuiBindings::describe(Type<GuiBindings>& type) {
    type.field("inputController", &GuiBindings::inputController)
        .field("doubleJumpEnabled", &GuiBindings::doubleJumpEnabled)
        .field("doubleJumpTime", &GuiBindings::doubleJumpTime)
        .method("jumpPressed", &GuiBindings::jumpPressed)
        .method("pausePressed", &GuiBindings::pausePressed)
        .method("interactionPressed", &GuiBindings::interactionPressed)
        .method("hitPressed", &GuiBindings::hitPressed)
        .method("resumePressed", &GuiBindings::resumePressed)
        .method("restartPressed", &GuiBindings::restartPressed)
        .method("restartTimeChallengePressed", &GuiBindings::restartTimeChallengePressed)
        .method("everyplayPressed", &GuiBindings::everyplayPressed)
        .method("mainMenuPressed", &GuiBindings::mainMenuPressed)
        .method("mainMenuPressedWithForceCharacterUpgrade", &GuiBindings::mainMenuPressedWithForceCharacterUpgrade)
        .method("doorsPressed", &GuiBindings::doorsPressed)
        .method("FBPressed", &GuiBindings::FBPressed)
        .method("TWPressed", &GuiBindings::TWPressed);
}

void GuiBindings::jumpPressed() {
    // With a window of 0.3, presses at 1.0 s and 1.2 s make a jump and then a double jump, while
    // presses at 1.0 s and 1.4 s make two plain jumps.
    if (doubleJumpEnabled) presses.press(*inputController, doubleJumpTime);
}

void GuiBindings::pausePressed() {
    inputController->pause();
}

void GuiBindings::interactionPressed() {
    // Goes straight to the interaction, without the choice between interaction and door that
    // useWhatIsInReach() makes for a single key.
    inputController->interactionPressed();
}

void GuiBindings::hitPressed() {
    inputController->attack1();
}

void GuiBindings::resumePressed() {
    inputController->resume();
}

void GuiBindings::restartPressed() {
    inputController->restartGame();
}

void GuiBindings::restartTimeChallengePressed() {
    inputController->restartTimeChallenge();
}

void GuiBindings::everyplayPressed() {
    inputController->playRecording();
}

void GuiBindings::mainMenuPressed() {
    inputController->exitToMenu();
}

void GuiBindings::doorsPressed() {
    inputController->openDoors();
}

void GuiBindings::FBPressed() {
    inputController->FBPressed();
}

void GuiBindings::TWPressed() {
    inputController->TWPressed();
}

void GuiBindings::mainMenuPressedWithForceCharacterUpgrade() {
    // Saved before the exit is asked for. In multiplayer this call still goes through, while
    // exitToMenu() finds no solo level and does nothing.
    inputController->saveTimeToUpgradePrefs();
    inputController->exitToMenu();
}

void GuiBindings::unlockLevelPressed(int gemCost, LevelParams levelToUnlock) {
    inputController->unlockLevel(gemCost, levelToUnlock);
}

void GuiBindings::getTimeChallengeForThisLevel(LevelParams levelRequired) {
    inputController->getTimeChallengeForThisLevel(levelRequired);
}

}  // namespace qm
