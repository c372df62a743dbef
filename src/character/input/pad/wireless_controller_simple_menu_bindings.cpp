/*
 * Turns pad buttons into confirm() calls on hit areas. The forward and back buttons go through
 * pressFirstUsable, which takes the first entry of a list that passes its tests, while the
 * shoulder buttons step currentTabIndex around the tabs and end in pressTab.
 */
#include "character/input/pad/wireless_controller_simple_menu_bindings.h"

#include <algorithm>

#include "platform/scene/type.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/widget.h"

namespace qm {

void WirelessControllerSimpleMenuBindings::describe(Type<WirelessControllerSimpleMenuBindings>& type) {
    using Self = WirelessControllerSimpleMenuBindings;
    type.field("forwardButtons", &Self::forwardButtons)
        .field("backwardButtons", &Self::backwardButtons)
        .field("tabs", &Self::tabs);
}

bool WirelessControllerSimpleMenuBindings::IsButtonVisible(Object& object) {
    // Starts at the object itself and climbs to the root, since a faded panel anywhere above hides
    // the button too.
    for (Ref<Object> above = object; above; above = above->parent()) {
        const Ref<Panel> panel = above->get<Panel>();
        if (panel && panel->alpha() < Inheritance::FAINTEST) return false;
    }
    return true;
}

bool WirelessControllerSimpleMenuBindings::IsButtonEnabled(const HitArea& button) {
    return button.enabled();
}

bool WirelessControllerSimpleMenuBindings::pressFirstUsable(const Buttons& buttons) {
    const auto usable = std::ranges::find_if(buttons, [](const Ref<HitArea>& button) {
        // The null test must stay first, because the tests after it dereference the button.
        return button && button->object().activeInHierarchy() && IsButtonVisible(button->object()) &&
               IsButtonEnabled(*button);
    });
    if (usable == buttons.end()) return false;
    (*usable)->confirm();
    return true;
}

void WirelessControllerSimpleMenuBindings::ButtonLBDown() {
    // Wraps at the front: with three tabs, index 2 gives 1, and index 0 gives 3 - 1 = 2.
    pressTab((currentTabIndex > 0 ? currentTabIndex : static_cast<int>(tabs.size())) - 1);
}

void WirelessControllerSimpleMenuBindings::ButtonRBDown() {
    pressTab(currentTabIndex + 1 < std::ssize(tabs) ? currentTabIndex + 1 : 0);
}

void WirelessControllerSimpleMenuBindings::pressTab(int index) {
    // With no tabs ButtonLBDown passes -1, so this must come before the index is stored or used.
    if (tabs.empty()) return;
    // Moves on even if the tab is empty or disabled, so the next press can get past it.
    currentTabIndex = index;
    const Ref<HitArea> tab = tabs[index];
    if (tab && IsButtonEnabled(*tab)) tab->confirm();  // unlike the other buttons, whether or not it can be seen
}

}  // namespace qm
