/*
 * Turns left and right, from the pad or from CustomizationKeys, into confirmations of the two
 * arrows on the screen, so that the arrows themselves do the leafing. Button 4 is offered to the
 * confirm buttons before it reaches the dog.
 */
#include "character/input/pad/wireless_controller_cat_customization_bindings.h"

#include "economy/customization/character_customization.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/hit_area.h"

namespace qm {
namespace {

/// Left and right belong to a popup while it is open.
bool isCovered(const HitArea& arrow) {
    // Visible yet out of reach means that something lies over the arrow. An arrow that is not
    // visible does not count as covered, so pressArrow() can still confirm it.
    return arrow.isVisible() && !arrow.isReachable();
}

void pressArrow(Ref<HitArea> arrow) {
    // The reference is tested first, as the later tests use it. A missing, inactive or covered
    // arrow swallows the press.
    if (arrow && arrow->object().activeInHierarchy() && !isCovered(*arrow)) arrow->confirm();
}

}  // namespace

void WirelessControllerCatCustomizationBindings::describe(Type<WirelessControllerCatCustomizationBindings>& type) {
    using Self = WirelessControllerCatCustomizationBindings;
    type.inherit<WirelessControllerSimpleMenuBindings>()
        .field("characterCustomization", &Self::characterCustomization)
        .field("leftArrow", &Self::leftArrow)
        .field("rightArrow", &Self::rightArrow);
}

void WirelessControllerCatCustomizationBindings::onStart() {
    // A reference that is already set wins. The search may find nothing, which Button4Down()
    // allows for.
    if (!characterCustomization) characterCustomization = Object::findFirst<CharacterCustomization>();
}

void WirelessControllerCatCustomizationBindings::DpadArrowDown(Vec2 direction) {
    if (direction.x < 0) {
        UseLeftArrow();
    } else {
        UseRightArrow();
    }
}

void WirelessControllerCatCustomizationBindings::Button4Down() {
    // The first call presses a button as well as testing for one, so it has to come first; when it
    // succeeds, the same press does not reach the dog.
    if (!pressFirstUsable(forwardButtons) && characterCustomization) characterCustomization->CatModelPressed();
}

void WirelessControllerCatCustomizationBindings::UseLeftArrow() {
    pressArrow(leftArrow);
}

void WirelessControllerCatCustomizationBindings::UseRightArrow() {
    pressArrow(rightArrow);
}

}  // namespace qm
