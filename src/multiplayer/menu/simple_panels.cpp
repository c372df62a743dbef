/*
 * Runs a plain two-panel multiplayer menu and starts games from it. MultiplayerPanelController
 * switches the panels and saves the nickname; MultiplayerToLevelController checks what is needed,
 * writes the choice to the static fields of MultiplayerGameConfig and then loads the first level.
 * A room name must have been submitted before a custom game can be created or joined.
 */
#include "multiplayer/menu/simple_panels.h"

#include "flow/levels/levels.h"
#include "flow/scene_manager.h"
#include "gui/localization/string_keys.h"
#include "multiplayer/multiplayer_game_config.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/rooms/connection_dialogs.h"
#include "platform/prefs/prefs.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/localization.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

using Choice = MultiplayerGameConfig;

}  // namespace

void MultiplayerPanelController::describe(Type<MultiplayerPanelController>& type) {
    using Self = MultiplayerPanelController;
    type.field("MultiplayerPanel", &Self::MultiplayerPanel)
        .field("CustomGamePanel", &Self::CustomGamePanel)
        .field("connectionDialog", &Self::connectionDialog)
        .method("SwitchToCustomGamePanel", &Self::SwitchToCustomGamePanel)
        .method("SwitchToMultiplayerPanel", &Self::SwitchToMultiplayerPanel)
        .method("BackButtonClick", &Self::BackButtonClick)
        .method("SubmitNickname", &Self::SubmitNickname);
}

void MultiplayerPanelController::showCustomGame(bool show) {
    MultiplayerPanel->setActive(!show);
    CustomGamePanel->setActive(show);
    // Kept in step with the panels, since BackButtonClick goes by this flag and not by what is
    // visible.
    isCustomGameActive = show;
}

// Undoes one layer for each press: with the dialog open over the custom game panel, three presses
// close the dialog, return to the first panel and load the main menu.
void MultiplayerPanelController::BackButtonClick() {
    if (connectionDialog->isOpen()) return connectionDialog->Hide();
    if (isCustomGameActive) return SwitchToMultiplayerPanel();
    runtime().loadScene(SceneManager::mainMenu);
}

void MultiplayerPanelController::SubmitNickname(Ref<TextInput> input) {
    // The name goes both to the preferences and to the running realtime client; an empty one is
    // stored too.
    prefs().setString(NetworkUtils::NICKNAME_KEY, input->value());
    realtime().playerName = input->value();
}

void MultiplayerToLevelController::describe(Type<MultiplayerToLevelController>& type) {
    using Self = MultiplayerToLevelController;
    type.field("connectionDialog", &Self::connectionDialog)
        .field("RoomNameWarning", &Self::RoomNameWarning)
        .field("privateCheckbox", &Self::privateCheckbox)
        .field("timeChallengeCheckbox", &Self::timeChallengeCheckbox)
        .method("QuickPlay", &Self::QuickPlay)
        .method("CreateGame", &Self::CreateGame)
        .method("JoinGame", &Self::JoinGame)
        .method("SubmitRoomName", &Self::SubmitRoomName);
}

bool MultiplayerToLevelController::requireConnection() const {
    if (!NetworkUtils::IsConnected()) connectionDialog->Show(localize(StringKeys::NETWORK_ERROR));
    return NetworkUtils::IsConnected();
}

bool MultiplayerToLevelController::requireRoomName() const {
    if (roomName.empty()) RoomNameWarning->setActive(true);
    return !roomName.empty();
}

void MultiplayerToLevelController::QuickPlay() {
    if (!requireConnection()) return;
    StaticHelpers::Log("Loading quick game...");
    Choice::Private = Choice::TimeChallenge = false;
    Choice::RoomName.clear();
    LoadGameplayScene();
}

void MultiplayerToLevelController::CreateGame() {
    // The name is checked first and || stops at the first failure, so with neither name nor
    // connection only the name warning appears.
    if (!requireRoomName() || !requireConnection()) return;
    StaticHelpers::Log("Creating custom game...");
    Choice::Private = privateCheckbox->value();
    Choice::TimeChallenge = timeChallengeCheckbox->value();
    Choice::RoomName = roomName;
    Choice::Create = true;
    LoadGameplayScene();
}

void MultiplayerToLevelController::JoinGame() {
    if (!requireRoomName() || !requireConnection()) return;
    StaticHelpers::Log("Joining custom game...");
    Choice::RoomName = roomName;
    Choice::Create = false;
    LoadGameplayScene();
}

// Creating and joining use this stored copy, so text that was never submitted does not count. An
// empty submission clears it without raising the warning, which comes with the next attempt to
// create or join.
void MultiplayerToLevelController::SubmitRoomName(Ref<TextInput> input) {
    roomName = input->value();
    prefs().setString("RoomName", roomName);
    if (!roomName.empty()) RoomNameWarning->setActive(false);
}

// Called last, once the choice is written, and opens the first level whatever that choice is.
void MultiplayerToLevelController::LoadGameplayScene() {
    Levels& levels = *Levels::Instance();
    levels.loadLevel(levels.firstLevelParams, true, false);
}

}  // namespace qm
