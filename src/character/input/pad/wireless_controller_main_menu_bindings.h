#pragma once

#include "character/input/pad/wireless_controller_simple_menu_bindings.h"

namespace qm {

class ColorTween;

/// The pad in the main menu: left chooses multiplayer, and any other direction single player.
class WirelessControllerMainMenuBindings : public WirelessControllerSimpleMenuBindings {
public:
    static void describe(Type<WirelessControllerMainMenuBindings>& type);

    void LeftStickMoveStart(Vec2 moveDirection) override { DpadArrowDown(moveDirection); }
    void DpadArrowDown(Vec2 direction) override;
    void Button4Down() override;
    /// Lets the chosen button pulse, and holds the other steady.
    void HighlightActiveButton();

private:
    void onStart() override;

    Ref<HitArea> singleplayerButton;
    Ref<HitArea> multiplayerButton;
    Ref<ColorTween> singleplayerTween;
    Ref<ColorTween> multiplayerTween;
    Ref<HitArea> activeButton;
    Color tweenFromColor;
};

}  // namespace qm
