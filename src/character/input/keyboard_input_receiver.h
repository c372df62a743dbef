#pragma once

#include <string>

#include "character/input/jump_presses.h"
#include "platform/scene/component.h"

namespace qm {

/// Steers the dog with the keyboard. platform/input/input_map.cpp says which key is what.
class KeyboardInputReceiver : public Component {
public:
    static void describe(Type<KeyboardInputReceiver>& type);

private:
    void onFrame() override;
    void steer();

    Ref<InputController> inputController;
    bool moveEnabled = true;
    bool jumpEnabled = true;
    bool attackEnabled = true;
    bool pauseEnabled = true;
    bool doubleJumpEnabled = true;  // off, the key makes no plain jump either
    float doubleJumpTime = JumpPresses::DEFAULT_WINDOW;
    std::string verticalMainAxis = "VerticalMain";
    std::string horizontalMainAxis = "HorizontalMain";

    JumpPresses presses;
    bool wasMovingPreviousFrame = false;
};

}  // namespace qm
