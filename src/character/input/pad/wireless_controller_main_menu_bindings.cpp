/*
 * Keeps one of two buttons as the active one and shows the choice by rewriting the start colours
 * of two tweens. A direction from the stick or the d-pad sets activeButton and then refreshes the
 * tweens; Button4Down confirms it later.
 */
#include "character/input/pad/wireless_controller_main_menu_bindings.h"

#include "platform/scene/type.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/tween.h"

namespace qm {

void WirelessControllerMainMenuBindings::describe(Type<WirelessControllerMainMenuBindings>& type) {
    using Self = WirelessControllerMainMenuBindings;
    type.inherit<WirelessControllerSimpleMenuBindings>()
        .field("singleplayerButton", &Self::singleplayerButton)
        .field("multiplayerButton", &Self::multiplayerButton)
        .field("singleplayerTween", &Self::singleplayerTween)
        .field("multiplayerTween", &Self::multiplayerTween);
}

void WirelessControllerMainMenuBindings::onStart() {
    activeButton = singleplayerButton;
    // Must be read before the first highlight, which may overwrite this tween's start colour with
    // its end colour.
    tweenFromColor = singleplayerTween->from;
}

void WirelessControllerMainMenuBindings::DpadArrowDown(Vec2 direction) {
    activeButton = direction.x < 0 ? multiplayerButton : singleplayerButton;
    HighlightActiveButton();
}

void WirelessControllerMainMenuBindings::Button4Down() {
    // The inherited forward buttons come first; the active button is confirmed only when none of
    // them is usable.
    if (!pressFirstUsable(forwardButtons)) activeButton->confirm();
}

void WirelessControllerMainMenuBindings::HighlightActiveButton() {
    // A tween whose two ends are equal has no colour change left to show.
    singleplayerTween->from = activeButton == singleplayerButton ? tweenFromColor : singleplayerTween->to;
    multiplayerTween->from = activeButton == multiplayerButton ? tweenFromColor : multiplayerTween->to;
}

}  // namespace qm
