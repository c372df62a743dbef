#pragma once

#include "character/input/pad/wireless_controller_simple_menu_bindings.h"

namespace qm {

class CharacterCustomization;

/// The pad on the customization screen: left and right leaf through the items.
class WirelessControllerCatCustomizationBindings : public WirelessControllerSimpleMenuBindings {
public:
    static void describe(Type<WirelessControllerCatCustomizationBindings>& type);

    void LeftStickMoveStart(Vec2 moveDirection) override { DpadArrowDown(moveDirection); }
    void DpadArrowDown(Vec2 direction) override;
    /// Confirms, or else offers the dog on display.
    void Button4Down() override;
    void UseLeftArrow();
    void UseRightArrow();

private:
    void onStart() override;

    Ref<CharacterCustomization> characterCustomization;
    Ref<HitArea> leftArrow;
    Ref<HitArea> rightArrow;
};

}  // namespace qm
