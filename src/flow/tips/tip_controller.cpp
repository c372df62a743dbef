/*
 * Hands tip requests from the level on to the HUD's controller, which it reaches through a
 * reference set in the scene.
 */
#include "flow/tips/tip_controller.h"

#include "gui/hud/game_gui_controller.h"
#include "platform/scene/singleton.h"
#include "platform/scene/type.h"

namespace qm {

void TipController::describe(Type<TipController>& type) {
    type.field("guiController", &TipController::guiController);
}

Ref<TipController> TipController::Instance() {
    return findOrCreateSingleton<TipController>();
}

void TipController::showTip(bool closeWithOk, const std::string& text, float autoFadeDuration,
                            PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    // Without a HUD the request ends here, and the callback is not handed on to anyone.
    if (guiController)
        guiController->showTip(false, closeWithOk, text, autoFadeDuration, callbackMethod, std::move(args));
}

}  // namespace qm
