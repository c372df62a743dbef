#pragma once

#include "character/input/jump_presses.h"
#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

/// What the buttons of a level's HUD and popups call.
class GuiBindings : public Component {
public:
    static void describe(Type<GuiBindings>& type);

    void jumpPressed();
    void pausePressed();
    void interactionPressed();
    void hitPressed();
    void resumePressed();
    void restartPressed();
    void restartTimeChallengePressed();
    void everyplayPressed();
    void mainMenuPressed();
    void mainMenuPressedWithForceCharacterUpgrade();
    void doorsPressed();
    void FBPressed();
    void TWPressed();
    void unlockLevelPressed(int gemCost, LevelParams levelToUnlock);
    void getTimeChallengeForThisLevel(LevelParams levelRequired);

private:
    Ref<InputController> inputController;
    bool doubleJumpEnabled = true;  // off, the button makes no plain jump either
    float doubleJumpTime = JumpPresses::DEFAULT_WINDOW;
    JumpPresses presses;
};

}  // namespace qm
