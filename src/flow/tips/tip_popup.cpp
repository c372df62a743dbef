/*
 * Runs the HUD's tip box. Both kinds of request go through request(), which renews the hide timer
 * and starts a routine that lets the old tip leave before the new one enters. An answer or the
 * timer ends in hideTip(), which clears the state for the next request. The flags isVisible and
 * timeChallenge decide whether a request must wait or is dropped.
 */
#include "flow/tips/tip_popup.h"

#include "gui/hud/game_gui_controller.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/audio/audio.h"
#include "platform/core/math.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"

namespace qm {

void TipPopup::tipGUI::describe(Record<tipGUI>& record) {
    record.field("tipText", &tipGUI::tipText)
        .field("backgroundAnimation", &tipGUI::backgroundAnimation)
        .field("okAnimation", &tipGUI::okAnimation)
        .field("noAnimation", &tipGUI::noAnimation)
        .field("yesAnimation", &tipGUI::yesAnimation)
        .field("timeChallengeSymbol", &tipGUI::timeChallengeSymbol);
}

void TipPopup::describe(Type<TipPopup>& type) {
    type.field("guiElements", &TipPopup::guiElements)
        .method("tipYesPressed", &TipPopup::tipYesPressed)
        .method("tipNoPressed", &TipPopup::tipNoPressed);
}

void TipPopup::showTip(bool closeWithOk, const std::string& text, float autoFadeDuration,
                       PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    if (!timeChallenge) request({autoFadeDuration, closeWithOk, text, false, callbackMethod, std::move(args)});
}

void TipPopup::showTimeChallengeTip(bool closeWithOk, const std::string& text,
                                    PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    // No test here, so a challenge replaces a plain tip or another challenge. The 0 means that it
    // never hides by itself.
    request({0, closeWithOk, text, true, callbackMethod, std::move(args)});
}

void TipPopup::request(tipData tip) {
    // A tip that waits out its switch still comes, and the new one follows it.
    stopRoutine(pendingHide);
    // Set before the switch, so plain tips are turned away even while the challenge waits to
    // appear.
    timeChallenge = tip.timeChallenge;
    if (tip.autoFadeDuration > 0) {
        // The timer starts at the request, so the switch is added: a duration of 4 hides after 5
        // seconds, of which a replaced tip takes the first. In an empty box the tip shows for all
        // 5.
        pendingHide = startRoutine(autoHide(asWritten(tip.autoFadeDuration) + TIP_SWITCH_DURATION));
    }
    startRoutine(switchToNewTip(std::move(tip)));
}

Routine TipPopup::switchToNewTip(tipData tip) {
    if (isVisible) {
        animateShow(false);
        co_await realSeconds(TIP_SWITCH_DURATION);
    }
    // The data goes in first, because animateShow() reads closeWithOk from it to pick the buttons.
    setTip(std::move(tip));
    animateShow(true);
}

Routine TipPopup::autoHide(double duration) {
    co_await realSeconds(duration);
    hideTip();
}

void TipPopup::setTip(tipData tip) {
    shown = std::move(tip);
    isVisible = true;
    guiElements.tipText->setText(shown.text);
    guiElements.timeChallengeSymbol->setEnabled(timeChallenge);
}

void TipPopup::animateShow(bool show) {
    if (show) audio().playCapped("tip", GameGUIController::SOUND_CAP);
    guiElements.backgroundAnimation->Animate(show, false);
    guiElements.okAnimation->Animate(show && shown.closeWithOk, false);
    guiElements.yesAnimation->Animate(show && !shown.closeWithOk, false);
    guiElements.noAnimation->Animate(show && !shown.closeWithOk, false);
}

void TipPopup::hideTip() {
    // Ends the hide timer as well as a switch in progress, so nothing reopens the box later.
    stopAllRoutines();
    timeChallenge = isVisible = false;
    animateShow(false);
}

void TipPopup::tipYesPressed() {
    // A press while the box is hidden is ignored, so a tip is answered once.
    if (!isVisible) return;
    const tipData answered = shown;  // the callback may bring the next tip
    // Hiding must precede the callback; afterwards it would stop the routines of a tip that the
    // callback had just requested.
    hideTip();
    if (answered.callbackMethod) answered.callbackMethod(answered.args);
}

}  // namespace qm
