#pragma once

#include <string>

#include "gui/popups/popup_callback_manager.h"
#include "platform/scene/component.h"

namespace qm {

class Label;
class PanelAnimationInfo;
class Widget;

/// The HUD's tip box. It shows one tip at a time while play goes on, and waits in real time.
class TipPopup : public Component {
public:
    /// Between one tip going and the next coming.
    static constexpr float TIP_SWITCH_DURATION = 1;

    struct tipGUI {
        static void describe(Record<tipGUI>& record);

        Ref<Label> tipText;
        Ref<PanelAnimationInfo> backgroundAnimation, okAnimation, noAnimation, yesAnimation;
        Ref<Widget> timeChallengeSymbol;
    };

    struct tipData {
        float autoFadeDuration = 0;
        bool closeWithOk = true;  ///< else it offers yes and no
        std::string text;
        bool timeChallenge = false;
        PopupCallbackManager::popupCallbackMethod callbackMethod = nullptr;
        PopupArgs args;
    };

    static void describe(Type<TipPopup>& type);

    /// Dropped while a challenge is on offer. With a duration of 0 it stays until it is answered.
    void showTip(bool closeWithOk, const std::string& text, float autoFadeDuration,
                 PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args);
    void showTimeChallengeTip(bool closeWithOk, const std::string& text,
                              PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args);
    /// Also drops a tip that waits for its turn.
    void hideTip();
    void tipYesPressed();
    void tipNoPressed() { hideTip(); }

private:
    void request(tipData tip);
    Routine switchToNewTip(tipData tip);
    Routine autoHide(double duration);
    void setTip(tipData tip);
    void animateShow(bool show);

    tipGUI guiElements;
    tipData shown;
    bool isVisible = false;
    bool timeChallenge = false;  // from the request of that tip until the box hides
    RoutineId pendingHide{};
};

}  // namespace qm
