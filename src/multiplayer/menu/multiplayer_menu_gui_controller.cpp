/*
 * Stands between the widgets of the multiplayer menu and MultiplayerMenuController: notices from
 * the widgets arrive here, and what passes the checks goes on to the controller, which calls back
 * to show or hide panels. The level for a new room comes from the scroll list: OnLevelSelected
 * notes the centred entry, RefreshCreateBtn stores its level, and createGamePressed uses it. Names
 * are tested for being empty only; an empty one brings up a warning and stops the action.
 */
#include "multiplayer/menu/multiplayer_menu_gui_controller.h"

#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "flow/levels/levels.h"
#include "gui/localization/string_keys.h"
#include "gui/overlay/invalid_input_message_controller.h"
#include "gui/panels/panel_animation_info.h"
#include "multiplayer/menu/multiplayer_level_data.h"
#include "multiplayer/menu/multiplayer_menu_controller.h"
#include "multiplayer/network_utils.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/sprite.h"

namespace qm {
namespace {

using Recorder = MultiplayerPrefsAndReporting;

}  // namespace

void MultiplayerMenuGUIController::describe(Type<MultiplayerMenuGUIController>& type) {
    using Self = MultiplayerMenuGUIController;
    type.field("multiplayerController", &Self::multiplayerController)
        .field("connectionIcon", &Self::connectionIcon)
        .field("connectionStatusLabel", &Self::connectionStatusLabel)
        .field("mainPanelAnimations", &Self::mainPanelAnimations)
        .field("NicknameInput", &Self::NicknameInput)
        .field("nameInput", &Self::nameInput)
        .field("InvalidNickname", &Self::InvalidNickname)
        .field("createCustomGameButton", &Self::createCustomGameButton)
        .field("joinCustomGameButton", &Self::joinCustomGameButton)
        .field("customGameJoinPopupAnimationPanel", &Self::customGameJoinPopupAnimationPanel)
        .field("JoinRoomNameLabel", &Self::JoinRoomNameLabel)
        .field("InvalidJoinRoomName", &Self::InvalidJoinRoomName)
        .field("customGameCreatePopupAnimationPanel", &Self::customGameCreatePopupAnimationPanel)
        .field("CreateRoomNameLabel", &Self::CreateRoomNameLabel)
        .field("InvalidCreateRoomName", &Self::InvalidCreateRoomName)
        .field("LevelSelectorGrid", &Self::LevelSelectorGrid)
        .field("CreateGameButton", &Self::CreateGameButton)
        .field("gameMode", &Self::gameMode)
        .field("FreerunToggle", &Self::FreerunToggle)
        .field("gameModeLabel", &Self::gameModeLabel)
        .field("publicGameFreerunInfo", &Self::publicGameFreerunInfo)
        .field("gameType", &Self::gameType)
        .field("PrivateToggle", &Self::PrivateToggle)
        .field("gameTypeLabel", &Self::gameTypeLabel)
        .method("quickPlayPressed", &Self::quickPlayPressed)
        .method("joinCustomGamePressed", &Self::joinCustomGamePressed)
        .method("createCustomGamePressed", &Self::createCustomGamePressed)
        .method("closeCustomGameCreatePopup", &Self::closeCustomGameCreatePopup)
        .method("closeCustomGameJoinPopup", &Self::closeCustomGameJoinPopup)
        .method("createGamePressed", &Self::createGamePressed)
        .method("joinGamePressed", &Self::joinGamePressed)
        .method("backPressed", &Self::backPressed)
        .method("buyCurrentLevel", &Self::buyCurrentLevel)
        .method("gameModeValueChanged", &Self::gameModeValueChanged)
        .method("gameTypeValueChanged", &Self::gameTypeValueChanged);
}

void MultiplayerMenuGUIController::onStart() {
    // This subscription feeds selectedLevelParams, which holds a default value until
    // RefreshCreateBtn first runs.
    LevelSelectorGrid->centered.subscribe(this, &MultiplayerMenuGUIController::OnLevelSelected);
    // Hidden at first whatever the toggle says; gameModeValueChanged brings it up later.
    publicGameFreerunInfo->setActive(false);
}

void MultiplayerMenuGUIController::showMainPanel(bool show) {
    for (const Ref<PanelAnimationInfo>& panel : mainPanelAnimations) panel->Animate(show, false);
}

void MultiplayerMenuGUIController::showCustomJoinGamePopup(bool show) {
    customGameJoinPopupAnimationPanel->Animate(show, false);
}

void MultiplayerMenuGUIController::showCustomCreateGamePopup(bool show) {
    customGameCreatePopupAnimationPanel->Animate(show, false);
}

// Creating and joining are offered or withheld together, as one switch of the region governs both.
void MultiplayerMenuGUIController::enableCustomGame(bool enable) {
    createCustomGameButton->setActive(enable);
    joinCustomGameButton->setActive(enable);
}

void MultiplayerMenuGUIController::setConnectionData(const std::string& status, Color iconColor) {
    connectionStatusLabel->setText(status);
    connectionIcon->setColor(iconColor);
}

void MultiplayerMenuGUIController::setGameTypeText(const std::string& text) {
    gameTypeLabel->setText(text);
}

void MultiplayerMenuGUIController::setGameModeText(const std::string& text) {
    gameModeLabel->setText(text);
}

// Follows the toggle at the moment of the call, so it must be called again after a change, as
// gameModeValueChanged does.
void MultiplayerMenuGUIController::showFreerunInfoLabel() {
    publicGameFreerunInfo->setActive(FreerunToggle->value());
}

bool MultiplayerMenuGUIController::validateUserName() const {
    return !NicknameInput->value().empty();
}

bool MultiplayerMenuGUIController::validateCreateRoomName() const {
    return !CreateRoomNameLabel->value().empty();
}

bool MultiplayerMenuGUIController::validateJoinRoomName() const {
    return !JoinRoomNameLabel->value().empty();
}

// Reads the label nameInput, not the NicknameInput field that validateUserName tests.
std::string MultiplayerMenuGUIController::getInputName() const {
    return nameInput->text();
}

// Quick play and both custom game buttons pass through here, so without a nickname they do not
// reach the controller.
bool MultiplayerMenuGUIController::requireNickname() const {
    if (!validateUserName()) InvalidNickname->Show();
    return validateUserName();
}

void MultiplayerMenuGUIController::OnLevelSelected(Ref<Object> centeredObject) {
    // The exchange stores the new entry and returns the old one, so one test both remembers and
    // compares. Entry A reported twice refreshes the button once; A and then B refreshes it twice.
    if (std::exchange(selectedLevelGO, centeredObject) != centeredObject) RefreshCreateBtn(centeredObject);
}

// Expects an entry that carries a MultiplayerLevelData. The level is stored even when it is
// locked; only the button is hidden then.
void MultiplayerMenuGUIController::RefreshCreateBtn(Ref<Object> levelButton) {
    const MultiplayerLevelData& choice = *levelButton->get<MultiplayerLevelData>();
    selectedLevelParams = choice.level;
    CreateGameButton->setActive(choice.isUnlocked());
}

void MultiplayerMenuGUIController::quickPlayPressed() {
    if (requireNickname()) multiplayerController->quickPlayPressed();
}

void MultiplayerMenuGUIController::joinCustomGamePressed() {
    if (requireNickname()) multiplayerController->joinCustomGamePressed();
}

void MultiplayerMenuGUIController::createCustomGamePressed() {
    if (requireNickname()) multiplayerController->createCustomGamePressed();
}

void MultiplayerMenuGUIController::closeCustomGameCreatePopup() {
    multiplayerController->closeCustomGameCreatePopup();
}

void MultiplayerMenuGUIController::closeCustomGameJoinPopup() {
    multiplayerController->closeCustomGameJoinPopup();
}

// The two toggles are passed on in opposite senses: free run on gives playsRounds = false, which
// the controller takes as timeChallenge, while the private toggle goes through as it is.
void MultiplayerMenuGUIController::createGamePressed() {
    const bool playsRounds = !FreerunToggle->value();
    const bool isPrivate = PrivateToggle->value();
    const std::string& roomName = CreateRoomNameLabel->value();
    const auto report = [&](auto step) {
        NetworkUtils::reportWithConnection(step, playsRounds, isPrivate, selectedLevelParams, roomName);
    };

    // Reported before any check, so the click counts even when the name is empty. An empty name
    // thus gives two events and a warning, but no room.
    report(Recorder::createCustomGameClicked);
    if (!validateCreateRoomName()) {
        report(Recorder::createCustomGame_invalidRoomName);
        InvalidCreateRoomName->Show();
    } else if (Levels::Instance()->getLevelPrefs(selectedLevelParams).unlocked) {
        // RefreshCreateBtn hides the button for a locked level; this second look at the stored
        // state keeps a room from being created on one.
        multiplayerController->createGamePressed(selectedLevelParams, playsRounds, isPrivate, roomName);
    }
}

void MultiplayerMenuGUIController::joinGamePressed() {
    const std::string& roomName = JoinRoomNameLabel->value();
    NetworkUtils::reportWithConnection(Recorder::joinCustomGameClicked, roomName);
    // An empty name falls through to the second event and the warning; a filled one ends the
    // method here.
    if (validateJoinRoomName()) return multiplayerController->joinGamePressed(roomName);
    NetworkUtils::reportWithConnection(Recorder::joinCustomGame_invalidRoomName, roomName);
    InvalidJoinRoomName->Show();
}

void MultiplayerMenuGUIController::backPressed() {
    multiplayerController->backPressed();
}

// The controller may refuse for lack of gems, and the list still moves to the level. The unlocked
// state is read afresh afterwards, so the create button shows only if the level is now unlocked.
void MultiplayerMenuGUIController::buyCurrentLevel(Ref<MultiplayerLevelData> levelData) {
    multiplayerController->buyCurrentLevel(*levelData);
    // The room is created on the level in the middle, so that must be the one that the button now speaks for.
    LevelSelectorGrid->centerOn(levelData->object());
    // Called directly, because OnLevelSelected ignores an entry that it already noted as centred,
    // and the create button would stay hidden after the purchase.
    RefreshCreateBtn(levelData->object());
}

// Label and note are both taken from the toggle's present value, so a repeated notice changes
// nothing.
void MultiplayerMenuGUIController::gameModeValueChanged() {
    setGameModeText(
        localize(FreerunToggle->value() ? StringKeys::MULTIPLAYER_FREERUN : StringKeys::MULTIPLAYER_TIMECHALLENGE));
    showFreerunInfoLabel();
}

void MultiplayerMenuGUIController::gameTypeValueChanged() {
    setGameTypeText(
        localize(PrivateToggle->value() ? StringKeys::MULTIPLAYER_GAME_PRIVATE : StringKeys::MULTIPLAYER_GAME_PUBLIC));
}

}  // namespace qm
