/*
 * Offers the regions as buttons and reconnects to the chosen one. Opening the dialog refreshes
 * every button from the region manager and the current region, and then arranges the grid.
 * Switching clears the highlights, reports the change, replaces the connection and tells the
 * objects above.
 */
#include "multiplayer/connection/region_dialog.h"

#include <fmt/format.h>

#include "analytics/multiplayer/multiplayer_analytics_controller.h"
#include "gui/localization/string_keys.h"
#include "gui/panels/panel_animation_info.h"
#include "multiplayer/network_connector.h"
#include "multiplayer/network_region_manager.h"
#include "multiplayer/network_utils.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/sprite.h"

namespace qm {

void RegionButton::describe(Type<RegionButton>& type) {
    type.field("RegionCode", &RegionButton::RegionCode)
        .field("buttonHighLight", &RegionButton::buttonHighLight)
        .method("buttonPressed", &RegionButton::buttonPressed);
}

// Inside this class the field `RegionCode` hides the enum of the same name, hence the `qm::`
// before the type.
std::string RegionButton::GetRegionNameFromCode(qm::RegionCode code) {
    // Indexed by the value of the enum, so the order must follow it. A region added there needs
    // its name here too, or its entry would be a null pointer.
    constexpr const char* NAMES[REGION_COUNT] = {StringKeys::EUROPE, StringKeys::UNITED_STATES, StringKeys::ASIA,
                                                 StringKeys::JAPAN, StringKeys::AUSTRALIA};
    // `none` has no entry in the table, so it has to return before the look-up. It gives the bare
    // name without brackets.
    if (code == qm::RegionCode::none) return std::string(enumName(code));
    return fmt::format("{} ({})", enumName(code), localize(NAMES[static_cast<int>(code)]));
}

void RegionButton::onCreate() {
    object().getInChildren<Label>()->setText(GetRegionNameFromCode(RegionCode));
}

void RegionButton::refresh() {
    object().setActive(NetworkRegionManager::CheckRegion(enumName(RegionCode)));
    // Follows the region that the connection reports, while `buttonPressed()` highlights at once
    // without asking.
    buttonHighLight->setEnabled(RegionCode == realtime().region());
}

void RegionButton::buttonPressed() {
    buttonHighLight->setEnabled(true);
}

void RegionButton::disableHighlight() {
    buttonHighLight->setEnabled(false);
}

void RegionDialogController::describe(Type<RegionDialogController>& type) {
    using Self = RegionDialogController;
    type.field("RegionBtnGrid", &Self::RegionBtnGrid)
        .field("regionButtons", &Self::regionButtons)
        .method("OpenWindow", &Self::OpenWindow)
        .method("CloseWindow", &Self::CloseWindow)
        .method("SwitchRegion", &Self::SwitchRegion);
}

void RegionDialogController::OpenWindow() {
    sibling<PanelAnimationInfo>()->Animate(true, false);
    refreshRegions();
}

void RegionDialogController::CloseWindow() {
    sibling<PanelAnimationInfo>()->Animate(false, false);
}

void RegionDialogController::refreshRegions() {
    for (const Ref<RegionButton>& button : regionButtons) button->refresh();
    // Comes after the refresh, which shows and hides buttons, so that the layout is made from
    // their new state.
    RegionBtnGrid->arrange();
}

void RegionDialogController::disableAllHighlights() {
    for (const Ref<RegionButton>& button : regionButtons) button->disableHighlight();
}

void RegionDialogController::SwitchRegion(RegionCode code) {
    disableAllHighlights();
    // Reported before the connection changes, while `CurrentRegion()` can still tell the region
    // being left.
    MultiplayerAnalyticsController::reportRegionSwitchedClicked(NetworkUtils::CurrentRegion(),
                                                                std::string(enumName(code)));
    // The old connection is closed before the new one is asked for. The message below follows
    // without a look at the outcome, so a receiver can't take it as proof of being connected.
    NetworkConnector::Instance()->Disconnect();
    NetworkConnector::Instance()->Connect(code);
    object().sendMessageUp("RegionSwitched", code);
}

}  // namespace qm
