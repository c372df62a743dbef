#pragma once

#include <string>

#include "gui/popups/popup_callback_manager.h"
#include "platform/scene/component.h"

namespace qm {

class GameGUIController;

/// Lets anything in a level show a tip without knowing the HUD.
class TipController : public Component {
public:
    static void describe(Type<TipController>& type);
    /// Never empty; one that had to be created has no HUD, and shows nothing.
    static Ref<TipController> Instance();

    void showTip(bool closeWithOk, const std::string& text, float autoFadeDuration,
                 PopupCallbackManager::popupCallbackMethod callbackMethod = nullptr, PopupArgs args = {});

private:
    Ref<GameGUIController> guiController;
};

}  // namespace qm
