/*
 * Turns requests from the game into panel animations, label texts and popups. Panels are moved
 * here directly, while texts go through labels() and popups through popups(), which forward to the
 * two controllers held in the elements. The showHud overloads form a chain in which each handles
 * its own groups and passes the rest to the next shorter one. The interactionOn flag links the
 * interaction button to the door button, which takes its place for a while.
 */
#include "gui/hud/game_gui_controller.h"

#include <fmt/format.h>

#include "analytics/analytics_tutorials.h"
#include "character/input/touch/joy_stick_alpha_tween.h"
#include "economy/time_to_upgrade_controller.h"
#include "gui/hud/label_controller.h"
#include "gui/panels/panel_animation_info.h"
#include "gui/popups/popup_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/enum_names.h"
#include "platform/input/joystick.h"
#include "platform/scene/type.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/sprite_art.h"
#include "platform/widgets/tween.h"
#include "promotion/replays/everyplay_replayer.h"

namespace qm {
namespace {

// These two are positions in ControllsAnimations, so the order of that list in the scene data
// decides which button showJump and showScratch bring up.
constexpr int JUMP_GROUP = 0;
constexpr int SCRATCH_GROUP = 1;
// A factor on the current effects pitch that makes the door's offer sound lower than that of other
// interactions, which use 1.
constexpr float DOOR_PITCH = 0.66f;
constexpr float COVER_FADE_DURATION = 0.5f;
constexpr int PAUSE_THUMBNAIL_SPOT = 0;

// An empty group does nothing, but each entry that is present must be set, since it is
// dereferenced unchecked.
void animate(const GUIElements::Group& group, bool show) {
    for (const Ref<PanelAnimationInfo>& panel : group) panel->Animate(show, false);
}

void readArtAhead(const Ref<PanelAnimationInfo>& panel) {
    if (panel) readSpriteArtAhead(panel->object());
}

// The sprite name is the base name followed by the enumerator's own name, so renaming an
// enumerator also changes which art is looked up.
std::string interactionIcon(InteractionController::InteractionType type) {
    return fmt::format("{}{}", GameGUIController::INTERACTION_SPRITE_BASE_NAME, enumName(type));
}

// Shares its cap id with the swipe sound of showHud, so both count towards the same cap. The pitch
// is relative: with an effects pitch of 0.5, the door's sound plays at 0.66 * 0.5 = 0.33.
void playOfferSound(float pitch) {
    audio().playCapped("event", GameGUIController::SOUND_CAP, {}, {}, pitch * audio().effectsPitch());
}

}  // namespace

// The quoted names are what the data refers to, so they must keep their spelling even if a member
// is renamed.
void GUIElements::describe(Record<GUIElements>& record) {
    record.field("joyStick", &GUIElements::joyStick)
        .field("ControllsAnimations", &GUIElements::ControllsAnimations)
        .field("ResourceAnimation", &GUIElements::ResourceAnimation)
        .field("TimerAnimation", &GUIElements::TimerAnimation)
        .field("PointsAnimation", &GUIElements::PointsAnimation)
        .field("PauseAnimation", &GUIElements::PauseAnimation)
        .field("InteractionAnimation", &GUIElements::InteractionAnimation)
        .field("DoorInteractionAnimation", &GUIElements::DoorInteractionAnimation)
        .field("InteractionSprite", &GUIElements::InteractionSprite)
        .field("labelController", &GUIElements::labelController)
        .field("popupController", &GUIElements::popupController)
        .field("loadingAnimationTween", &GUIElements::loadingAnimationTween);
}

// Only the references are exposed. The remembered flags and the interaction type start from their
// defaults in the class.
void GameGUIController::describe(Type<GameGUIController>& type) {
    type.field("elements", &GameGUIController::elements).field("replayer", &GameGUIController::replayer);
}

// Dereferences without a check, so the label controller must be assigned before any method that
// writes a label is called. The same holds for popups() below.
LabelController& GameGUIController::labels() const {
    return *elements.labelController;
}

PopupController& GameGUIController::popups() const {
    return *elements.popupController;
}

// Tests the reference itself, because popups() would already dereference it. A HUD without popups
// can therefore still start.
void GameGUIController::onStart() {
    if (elements.popupController) popups().readTipArtAhead();
}

// The end of the overload chain, and the one place in it that plays the swipe sound, so a call to
// any overload asks for that sound once. The joystick takes the opposite flag, because fade(true)
// hides it.
void GameGUIController::showHud(bool controllsOn) {
    turnControllsOn = controllsOn;
    elements.joyStick->fade(!controllsOn);
    animate(elements.ControllsAnimations, controllsOn);
    audio().playCapped(audio().pick("swipeGUI"), SOUND_CAP);
}

void GameGUIController::showHud(bool controllsOn, bool timmerOn) {
    turnTimerOn = timmerOn;
    animate(elements.TimerAnimation, timmerOn);
    showHud(controllsOn);
}

// Moves the panel itself instead of calling showInteraction(bool), which would add the offer sound
// to the swipe.
void GameGUIController::showHud(bool controllsOn, bool timmerOn, bool interaction) {
    interactionOn = interaction;
    elements.InteractionAnimation->Animate(interaction, false);
    showHud(controllsOn, timmerOn);
}

// For example, showHud(true, false, false, true) brings in points, pause and resources, then sends
// the interaction button and the timer away, and finally shows the controls and joystick.
void GameGUIController::showHud(bool controllsOn, bool timmerOn, bool interaction, bool pausePointsResourcesOn) {
    PointsOn = PauesOn = pausePointsResourcesOn;
    animate(elements.PointsAnimation, PointsOn);
    animate(elements.PauseAnimation, PauesOn);
    showResources(pausePointsResourcesOn);
    showHud(controllsOn, timmerOn, interaction);
}

void GameGUIController::showResources(bool resourcesOn) {
    turnResourcesOn = resourcesOn;
    animate(elements.ResourceAnimation, resourcesOn);
}

// Changes the icon only; whether the button is on screen stays as it was.
void GameGUIController::setInteraction(InteractionController::InteractionType type) {
    interactionType = type;
    elements.InteractionSprite->setSpriteName(interactionIcon(type));
}

// Uses the same name builder as setInteraction, so the art read here is the art shown later. A
// missing panel or an unknown icon is skipped.
void GameGUIController::readInteractionArtAhead(InteractionController::InteractionType type) const {
    readArtAhead(elements.InteractionAnimation);
    if (const SpriteArt* icon = SpriteArt::find(interactionIcon(type))) icon->readAhead();
}

void GameGUIController::readDoorButtonArtAhead() const {
    readArtAhead(elements.DoorInteractionAnimation);
}

// The flag kept here tells showDoorInteractionButton whether there is a button to bring back.
void GameGUIController::showInteraction(bool interaction) {
    interactionOn = interaction;
    elements.InteractionAnimation->Animate(interaction, false);
    if (interaction) playOfferSound(1);
}

// Leaves interactionOn alone, since that is how the interaction button finds its way back. With
// the flag true, show = true swaps it for the door button and show = false swaps it back; with the
// flag false, its panel is not touched.
void GameGUIController::showDoorInteractionButton(bool show) {
    if (show) playOfferSound(DOOR_PITCH);
    elements.DoorInteractionAnimation->Animate(show, false);
    if (interactionOn) elements.InteractionAnimation->Animate(!show, false);
}

void GameGUIController::hideMainLoading() {
    elements.loadingAnimationTween->play(1, 0, COVER_FADE_DURATION);
}

// The joystick is found through its fading tween, so both components must sit on the same object.
Ref<Joystick> GameGUIController::getJoystick() const {
    return elements.joyStick->sibling<Joystick>();
}

void GameGUIController::showJoystick() {
    elements.joyStick->fade(false);
}

// at() throws if the group has too few entries, here and in showScratch.
void GameGUIController::showJump() {
    elements.ControllsAnimations.at(JUMP_GROUP)->Animate(true, false);
}

void GameGUIController::showScratch() {
    elements.ControllsAnimations.at(SCRATCH_GROUP)->Animate(true, false);
}

// Because interactionOn is not set, a button shown this way does not give way to the door button,
// nor come back after it.
void GameGUIController::showInteraction() {
    elements.InteractionAnimation->Animate(true, false);
}

void GameGUIController::updatePoints(int total, int added) {
    labels().updatePoints(total, added);
}

// A value of 50 for an object named "Vase" reads "Vase +50".
void GameGUIController::showSinglePoints(int value, const std::string& objName, Color color) {
    labels().updateSmallLabel(fmt::format("{} +{}", objName, value), color);
}

// With "Vase" and a value of 50, a multiplier of 3 gives "Vase x3", and 0 gives "Vase +50".
void GameGUIController::showPartialComboPoints(int value, const std::string& objName, int multiplier, Color color) {
    labels().updateMediumLabel(
        multiplier != 0 ? fmt::format("{} x{}", objName, multiplier) : fmt::format("{} +{}", objName, value), color);
}

// Uses the least urgent of the named priorities, so a finished combo never pushes out a queued
// label that is on show; several of them appear in order of arrival.
void GameGUIController::showCompletedComboLabel(const std::string& name, Color color) {
    labels().updateBigLabel(name, color, LabelsPriority::LABEL_PRIOTITY_LOW);
}

void GameGUIController::updateTimer(const std::string& formattedTime, Color color) {
    labels().updateTimer(formattedTime, color);
}

void GameGUIController::updateGold(int total, int added) {
    labels().updateGold(total, added);
}

void GameGUIController::updateGems(int total, int added) {
    labels().updateGems(total, added);
}

void GameGUIController::setResources(int totalGold, int totalGems) {
    labels().setResources(totalGold, totalGems);
}

void GameGUIController::showCountDown(const std::string& text) {
    labels().showCounter(text);
    // The empty text that wipes "GO!" comes a second into play, when the player may have paused again.
    if (text.empty()) return;
    // A running count closes the info popup and its background, so that neither covers the level
    // when play resumes.
    popups().showInfoPopup(false);
    popups().showPopupBackground(false);
}

// The label does not vanish at once: the fade it starts first waits for BIG_LABEL_DELAY_DURATION.
void GameGUIController::hideBigLabel() {
    labels().fadeBigLabelOut();
}

void GameGUIController::showDoorInteractionPopup(LevelParams levelToUnlock, LevelParams levelRequired,
                                                 int starsRequired) {
    popups().showUnlockLevelPopup(levelToUnlock, levelRequired, starsRequired);
}

// Unlike the calls that show popups, this one tolerates a missing popup controller, as reading
// ahead is only a preparation.
void GameGUIController::readDoorPopupArtAhead(LevelParams levelToUnlock) const {
    if (elements.popupController) popups().readUnlockLevelArtAhead(levelToUnlock);
}

void GameGUIController::hideDoorInteractionPopup() {
    popups().hideUnlockLevelPopup();
}

void GameGUIController::setRecordData(const RecordData& record) {
    popups().setRecordData(record);
}

void GameGUIController::showRecord(bool show) {
    popups().showRecord(show, replayer);
    // The order matters: hiding the door button brings the interaction button back when
    // interactionOn is set, so the interaction panel has to be hidden after it. Both go whether
    // the record is being shown or closed, and the flag keeps its value.
    showDoorInteractionButton(false);
    elements.InteractionAnimation->Animate(false, false);
}

void GameGUIController::showPausePopup(bool show) {
    // The replayer is asked only when the popup opens and a replayer is assigned. Its answer tells
    // the popup whether the replay thumbnail is in place.
    const bool everyPlayOn = show && replayer && replayer->showReplayerInPosition(PAUSE_THUMBNAIL_SPOT, true);
    if (!show && replayer) replayer->hideReplayer();
    popups().showPause(show, everyPlayOn);
}

void GameGUIController::setInfoData(PopupInfo::infoPopupCloseType closeType, const std::string& text,
                                    PopupInfo::infoPopupPictureType picture, int priority, bool titleOnly,
                                    PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    // The arguments arrive by value and are moved on, so args must not be read after this call.
    popups().setInfoData(closeType, text, picture, priority, titleOnly, callbackMethod, std::move(args));
}

void GameGUIController::showInfoPopup(bool show) {
    popups().showInfoPopup(show);
}

bool GameGUIController::showPopupInQueue() {
    return popups().showPopupInQueue();
}

void GameGUIController::showTip(bool isTimeChallenge, bool closeWithOk, const std::string& text, float autoFadeDuration,
                                PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    popups().showTip(isTimeChallenge, closeWithOk, text, autoFadeDuration, callbackMethod, std::move(args));
}

void GameGUIController::hideTip() {
    popups().hideTipPopup();
}

void GameGUIController::showSocialPopup(const std::string& text, bool showYesNoButtons, bool showOkButton, int reward,
                                        bool rewardInGold) {
    popups().showSocialPopup(text, showYesNoButtons, showOkButton, reward, rewardInGold);
}

void GameGUIController::hideSocialPopup() {
    popups().hideSocialPopup();
}

bool GameGUIController::isSocialPopupVisible() const {
    return popups().isSocialPopupVisible();
}

void GameGUIController::hideRewardPopup() {
    popups().hideRewardPopup();
}

void GameGUIController::showUpgradeCharacterPopup() {
    // The first character wins if both flags are set. With neither, an error event is sent
    // instead, and the popup still opens.
    if (TimeToUpgradeController::forceFirstCharacter) {
        AnalyticsTutorials::timeToUpgradeDisplayed(1);
    } else if (TimeToUpgradeController::forceSecondCharacter) {
        AnalyticsTutorials::timeToUpgradeDisplayed(2);
    } else {
        AnalyticsTutorials::timeToUpgradeDisplayedError();
    }
    popups().showUpgradeCharacterPopup();
}

void GameGUIController::hideCharacterPopup() {
    popups().hideCharacterPopup();
}

}  // namespace qm
