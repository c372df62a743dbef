/*
 * Merges a panel's buttons into the lists of the pad bindings found in the scene. It runs both on
 * enabling and after a scene load, so bindings that were absent the first time can still be served
 * the second.
 */
#include "character/input/pad/wireless_controller_gui_gameplay_buttons.h"

#include <algorithm>

#include "character/input/pad/wireless_controller_simple_menu_bindings.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/hit_area.h"

namespace qm {
namespace {

void appendNew(std::vector<Ref<HitArea>>& theirs, const std::vector<Ref<HitArea>>& ours) {
    for (const Ref<HitArea>& button : ours) {
        // Empty references and buttons already listed are skipped, so repeated calls add nothing:
        // a, b joined with b, c gives a, b, c.
        if (button && std::ranges::count(theirs, button) == 0) theirs.push_back(button);
    }
}

}  // namespace

void WirelessControllerGUIGameplayButtons::describe(Type<WirelessControllerGUIGameplayButtons>& type) {
    type.field("forwardButtons", &WirelessControllerGUIGameplayButtons::forwardButtons)
        .field("backwardButtons", &WirelessControllerGUIGameplayButtons::backwardButtons);
}

void WirelessControllerGUIGameplayButtons::AssignButtons() {
    const auto bindings = Object::findFirst<WirelessControllerSimpleMenuBindings>();
    if (!bindings) return;
    appendNew(bindings->forwardButtons, forwardButtons);
    appendNew(bindings->backwardButtons, backwardButtons);
}

}  // namespace qm
