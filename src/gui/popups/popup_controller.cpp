/*
 * Passes requests on to the popups of a level and keeps the queue of info popups. An info popup
 * moves from the sorted list to currentInfoPopup, and from there into the view, where
 * infoPopUpIsVisible marks it until it is answered or dismissed. setInfoData() only queues;
 * showPopupInQueue() starts the delayed display, and showInfoPopup(true) skips the delay. The
 * other popups have no queue, and opening the pause or record popup first clears the info popup
 * and the tip.
 */
#include "gui/popups/popup_controller.h"

#include <algorithm>

#include "analytics/analytics_tutorials.h"
#include "character/input/gui_bindings.h"
#include "economy/time_to_upgrade_character.h"
#include "flow/levels/unlock_level_popup.h"
#include "flow/tips/tip_popup.h"
#include "gui/panels/panel_animation_info.h"
#include "gui/popups/pause_popup.h"
#include "gui/popups/record_popup.h"
#include "platform/core/enum_names.h"
#include "platform/scene/type.h"
#include "platform/widgets/sprite.h"
#include "promotion/social/social_popup_controller.h"
#include "state/static_helpers.h"

namespace qm {

void PopupController::describe(Type<PopupController>& type) {
    type.field("recordPopup", &PopupController::recordPopup)
        .field("pausePopup", &PopupController::pausePopup)
        .field("infoPopup", &PopupController::infoPopup)
        .field("tipPopup", &PopupController::tipPopup)
        .field("socialPopup", &PopupController::socialPopup)
        .field("unlockLevelPopup", &PopupController::unlockLevelPopup)
        .field("timeToUpgrade", &PopupController::timeToUpgrade)
        .field("PopupBackground", &PopupController::PopupBackground)
        .field("guiBindings", &PopupController::guiBindings);
    type.method("infoPopupYesPressed", &PopupController::infoPopupYesPressed)
        .method("infoPopupNoPressed", &PopupController::infoPopupNoPressed)
        .method("buyLevelPressed", &PopupController::buyLevelPressed)
        .method("requiredLevelPressed", &PopupController::requiredLevelPressed);
}

void PopupController::setInfoData(PopupInfo::infoPopupCloseType closeType, const std::string& text,
                                  PopupInfo::infoPopupPictureType picture, int priority, bool titleOnly,
                                  PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    StaticHelpers::Log("PopupController, setInfoData(), Popup: " + std::string(enumName(picture)));
    // The list is kept in rising order, so a smaller number is more urgent, and equal ones stay in
    // order of arrival: a new 2 in 1, 2, 2, 3 lands just before the 3.
    const auto place = std::ranges::upper_bound(infoPopupsPriorityList, priority, {}, &PopupInfoPriority::Priority);
    infoPopupsPriorityList.emplace(place, priority, closeType, text, picture, titleOnly, callbackMethod,
                                   std::move(args));
    if (currentInfoPopup) return;
    StaticHelpers::Log("PopupController, setInfoData(), currentPopup == null");
    // Takes the front of the list, which can be an older entry than the one just added.
    takeNextPopup();
}

void PopupController::takeNextPopup() {
    if (infoPopupsPriorityList.empty()) return;
    currentInfoPopup = std::move(infoPopupsPriorityList.front());
    infoPopupsPriorityList.pop_front();
}

bool PopupController::showPopupInQueue() {
    if (infoPopUpIsVisible || (!currentInfoPopup && infoPopupsPriorityList.empty())) return false;
    // Can be called repeatedly while the delay runs: the answer stays true and no second routine
    // is started.
    if (!isRoutineRunning(pendingDisplay)) pendingDisplay = startRoutine(displayNextPopup());
    return true;
}

Routine PopupController::displayNextPopup() {
    showInfoPopup(false);
    showPopupBackground(false);
    // Counted in real time, so the wait also ends while the game's time stands still.
    co_await realSeconds(SHOW_INFO_POPUP_TIME);
    if (infoPopUpIsVisible) co_return;  // shown directly in the meantime
    // An entry that setInfoData() has already taken goes first, even if a more urgent one has
    // joined the list since.
    if (!currentInfoPopup) takeNextPopup();
    showInfoPopup(true);
}

void PopupController::showInfoPopup(bool show) {
    // Touches neither the flag nor the waiting entry, so a popup hidden this way still counts as
    // unanswered. dismissInfoAndTip() clears the flag itself for that reason.
    if (!show) return infoPopup->showPopup(false);
    if (!currentInfoPopup) return;
    if (currentInfoPopup->Picture() == PopupInfo::infoPopupPictureType::NewLevelUnlocked_House_0_0_NIGHT) {
        AnalyticsTutorials::nightModeUnlockedLevelDisplayed();
    }
    infoPopup->setInfoData(*currentInfoPopup);
    showPopupBackground(true);
    infoPopup->showPopup(true);
    infoPopUpIsVisible = true;
    // Emptied only after the view has been given the data. From here on the next setInfoData() can
    // take an entry off the list while this popup is still on screen.
    currentInfoPopup.reset();
    hideTipPopup();
}

void PopupController::infoPopupYesPressed() {
    // Clearing the flag in the same step as reading it makes a second press do nothing, and the
    // callback already finds no info popup marked as visible.
    if (!std::exchange(infoPopUpIsVisible, false)) return;
    infoPopup->callbackIfExist();
    guiBindings->resumePressed();
}

void PopupController::infoPopupNoPressed() {
    if (std::exchange(infoPopUpIsVisible, false)) guiBindings->resumePressed();
}

void PopupController::showPopupBackground(bool show) {
    PopupBackground->Animate(show, false);
}

void PopupController::dismissInfoAndTip() {
    infoPopUpIsVisible = false;
    showInfoPopup(false);
    hideTipPopup();
}

void PopupController::showPause(bool show, bool everyPlayOn) {
    // Runs for a hide as well, so closing the pause popup also takes away an info popup or a tip.
    dismissInfoAndTip();
    showPopupBackground(show);
    pausePopup->showPopup(show, everyPlayOn);
}

void PopupController::setRecordData(const RecordData& record) {
    recordPopup->setRecordData(record);
}

void PopupController::showRecord(bool show, Ref<EveryplayReplayer> replayer) {
    // Hiding the record popup leaves the info popup, the tip and the backing as they are.
    if (show) {
        dismissInfoAndTip();
        showPopupBackground(false);
    }
    recordPopup->showPopup(show, replayer);
}

void PopupController::hideRewardPopup() {
    recordPopup->hideRewardPopup();
}

void PopupController::showTip(bool isTimeChallenge, bool closeWithOk, const std::string& text, float autoFadeDuration,
                              PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    if (isTimeChallenge) {
        // A time challenge tip is not given autoFadeDuration, so that argument has no effect here.
        tipPopup->showTimeChallengeTip(closeWithOk, text, callbackMethod, std::move(args));
    } else {
        tipPopup->showTip(closeWithOk, text, autoFadeDuration, callbackMethod, std::move(args));
    }
}

void PopupController::hideTipPopup() {
    tipPopup->hideTip();
}

void PopupController::showUnlockLevelPopup(LevelParams levelToUnlock, LevelParams levelRequired, int starsRequired) {
    unlockLevelPopup->showLockedDoorPopup(levelToUnlock, levelRequired, starsRequired);
}

void PopupController::readUnlockLevelArtAhead(const LevelParams& levelToUnlock) const {
    // Reading ahead is skipped when no popup is set, while showing or hiding it needs the
    // reference.
    if (unlockLevelPopup) unlockLevelPopup->readArtAhead(levelToUnlock);
}

void PopupController::readTipArtAhead() const {
    if (tipPopup) readSpriteArtAhead(tipPopup->object());
}

void PopupController::hideUnlockLevelPopup() {
    unlockLevelPopup->hideLockedDoorPopup();
}

void PopupController::buyLevelPressed() {
    // The price and the level are read from the popup at the moment of the press, as this class
    // keeps no copy of them.
    guiBindings->unlockLevelPressed(unlockLevelPopup->gemsToUnlock, unlockLevelPopup->levelToUnlcok);
}

void PopupController::requiredLevelPressed() {
    guiBindings->getTimeChallengeForThisLevel(unlockLevelPopup->levelRequired);
}

void PopupController::showSocialPopup(const std::string& text, bool showYesNoButtons, bool showOkButton, int reward,
                                      bool rewardInGold) {
    // Records only what was asked for through this class. The info queue does not look at it, so a
    // social popup does not hold back an info popup.
    socialPopUpIsVisible = true;
    socialPopup->showPopup(text, showYesNoButtons, showOkButton, reward, rewardInGold);
}

void PopupController::hideSocialPopup() {
    socialPopUpIsVisible = false;
    socialPopup->hidePopup();
}

void PopupController::showUpgradeCharacterPopup() {
    // Clears the pause popup, its backing, the info popup and the tip in one call. The second
    // argument has no effect on a hide.
    showPause(false, false);
    timeToUpgrade->show();
}

void PopupController::hideCharacterPopup() {
    timeToUpgrade->hide();
}

}  // namespace qm
