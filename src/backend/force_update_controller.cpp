/*
 * Decides from a list of version numbers whether the player has to update, and drives the panel
 * that says so. showForceUpdatePopup opens it, and both press handlers, which the scene reaches by
 * the names given in describe, end in showForceUpdate(false).
 */
#include "backend/force_update_controller.h"

#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"
#include "platform/services/device.h"
#include "platform/widgets/localization.h"
#include "state/global_urls.h"
#include "state/prefs_keys_main.h"

namespace qm {

void ForceUpdateController::describe(Type<ForceUpdateController>& type) {
    type.field("forceUpdatePanel", &ForceUpdateController::forceUpdatePanel)
        .method("closePressed", &ForceUpdateController::closePressed)
        .method("downloadPressed", &ForceUpdateController::downloadPressed);
}

bool ForceUpdateController::showForceUpdatePopup(const std::string& versions) {
    if (versionsForceingUpdate.empty()) versionsForceingUpdate = versions;
    // An empty list cannot match, since the version's digits are never empty, and the panel then
    // stays as it is.
    const bool listed = versions.find(std::to_string(PrefsKeysMain::getCurrentVersion(0))) != versions.npos;
    if (listed) showForceUpdate(true);
    return listed;
}

void ForceUpdateController::showForceUpdate(bool show) {
    forceUpdatePanel->Animate(show, false);
}

void ForceUpdateController::downloadPressed() {
    device().openLink(localize(GlobalURLs::getGameLinkWithPlatform()));
    showForceUpdate(false);
}

}  // namespace qm
