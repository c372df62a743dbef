/*
 * Opens the leaderboards through a method registered by name, with a two-second loading bar in
 * front where possible.
 */
#include "promotion/leaderboards/gc_display_manager.h"

#include "gui/overlay/info_feedback.h"
#include "platform/scene/type.h"
#include "promotion/leaderboards/gp_game_services.h"

namespace qm {

constexpr float LOADING_SECONDS = 2;

void GCDisplayManager::describe(Type<GCDisplayManager>& type) {
    type.method("showLeaderboards", &GCDisplayManager::showLeaderboards);
}

void GCDisplayManager::showLeaderboards() {
    const Ref<InfoFeedback> overlay = Object::findFirst<InfoFeedback>();
    // Without an overlay, or before its GUI is loaded, the bar is skipped and the leaderboards are
    // requested all the same.
    if (overlay && overlay->checkIfFeedbackGuiLoaded()) overlay->showLoadingBar(LOADING_SECONDS);
    GPGameServices::Instance()->displayLeaderboards();
}

}  // namespace qm
