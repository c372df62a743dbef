/*
 * Carries out the choices of the multiplayer menu: it switches panels, offers what a region
 * allows, sells levels and starts games. A game starts in two steps: the static fields of
 * MultiplayerGameConfig are filled in first, then TryPlay hands the level to
 * RoomConnectionController. Those fields outlast a single call, so the order matters and old
 * values stay until overwritten. MultiplayerSceneOpener only loads the scene of the selection.
 */
#include "multiplayer/menu/multiplayer_menu_controller.h"

#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "flow/levels/level_unlock_controller.h"
#include "flow/levels/levels.h"
#include "flow/scene_manager.h"
#include "gui/overlay/info_feedback.h"
#include "multiplayer/menu/multiplayer_level_data.h"
#include "multiplayer/menu/multiplayer_menu_gui_controller.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/multiplayer_game_config.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/rooms/room_connection_controller.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

using Choice = MultiplayerGameConfig;
using Config = MultiplayerConfigData;
using Recorder = MultiplayerPrefsAndReporting;

}  // namespace

void MultiplayerMenuController::describe(Type<MultiplayerMenuController>& type) {
    type.field("guiController", &MultiplayerMenuController::guiController)
        .method("RegionSwitched", &MultiplayerMenuController::RegionSwitched);
}

void MultiplayerMenuController::onCreate() {
    // onStart may run before there is a connection, so the buttons are set again for the current
    // region once there is one.
    realtime().connected.subscribe(this, [this] { refreshCustomGameButtons(); });
}

void MultiplayerMenuController::onStart() {
    showMainPanel();
    refreshCustomGameButtons();
    const std::string preferred(enumName(realtime().settings.preferredRegion));
    Recorder::multiplayerSelectSceneOpened(NetworkUtils::IsConnected(), preferred, NetworkUtils::Ping());
}

void MultiplayerMenuController::showMainPanel() {
    guiController->showMainPanel(true);
}

void MultiplayerMenuController::refreshCustomGameButtons(const std::optional<std::string>& overrideRegion) {
    const std::string region = overrideRegion.value_or(NetworkUtils::CurrentRegion());
    guiController->enableGameMode(Config::GetFreePlayEnabled(region));
    guiController->enableGameType(Config::GetPrivateGamesEnabled(region));
    guiController->enableCustomGame(Config::GetCustomGamesEnabled(region));
}

// The chosen region is passed on by name, so the buttons follow it whatever CurrentRegion()
// reports.
void MultiplayerMenuController::RegionSwitched(RegionCode code) {
    refreshCustomGameButtons(std::string(enumName(code)));
}

void MultiplayerMenuController::quickPlayPressed() {
    NetworkUtils::reportWithConnection(Recorder::quickPlayClicked);
    // The fields are static, so what an earlier created game left in them would otherwise carry
    // over into quick play.
    Choice::Create = Choice::Private = Choice::TimeChallenge = false;
    Choice::RoomName.clear();
    // Neither quick play nor joining by name picks a level, so both pass a default LevelParams.
    TryPlay({});
}

void MultiplayerMenuController::joinCustomGamePressed() {
    NetworkUtils::reportWithConnection(Recorder::menuJoinCustomGameClicked);
    guiController->showCustomJoinGamePopup(true);
    guiController->showMainPanel(false);
}

void MultiplayerMenuController::createCustomGamePressed() {
    NetworkUtils::reportWithConnection(Recorder::menuCreateCustomGameClicked);
    guiController->showCustomCreateGamePopup(true);
    guiController->showMainPanel(false);
}

void MultiplayerMenuController::closeCustomGameCreatePopup() {
    guiController->showCustomCreateGamePopup(false);
    showMainPanel();
}

void MultiplayerMenuController::closeCustomGameJoinPopup() {
    guiController->showCustomJoinGamePopup(false);
    showMainPanel();
}

// The region has the last word over the toggles, whose values arrive even while they are hidden.
// Where free play is off, timeChallenge = false gives false || !false, so rounds are played; where
// private games are off, isPrivate = true still gives a public room.
void MultiplayerMenuController::createGamePressed(const LevelParams& level, bool timeChallenge, bool isPrivate,
                                                  const std::string& roomName) {
    const std::string region = NetworkUtils::CurrentRegion();
    Choice::TimeChallenge = timeChallenge || !Config::GetFreePlayEnabled(region);
    Choice::Private = isPrivate && Config::GetPrivateGamesEnabled(region);
    Choice::RoomName = roomName;
    Choice::Create = true;
    TryPlay(level);
}

void MultiplayerMenuController::joinGamePressed(const std::string& roomName) {
    Choice::RoomName = roomName;
    Choice::Create = false;
    TryPlay({});
}

// Needs a RoomConnectionController in the scene and MultiplayerGameConfig already filled in.
void MultiplayerMenuController::TryPlay(const LevelParams& level) {
    Object::findFirst<RoomConnectionController>()->TryToConnect(level);
}

void MultiplayerMenuController::backPressed() {
    runtime().loadScene(SceneManager::catCustomization);
}

void MultiplayerMenuController::buyCurrentLevel(MultiplayerLevelData& levelData) {
    // The button can still be hit while it shrinks away.
    if (levelData.isUnlocked()) return;
    const int price = Levels::Instance()->getLevelData(levelData.level).gems;
    // Exactly the price is enough. With 30 gems and a price of 50, the feedback gets the missing
    // 20 and nothing is spent.
    if (PrefsKeysMain::getGems() < price) {
        return InfoFeedback::Instance()->showFeedback(localize("more gems needed"), 0,
                                                      price - PrefsKeysMain::getGems());
    }
    PrefsKeysMain::addGems(-price);
    LevelUnlockController::unlockLevel(price, levelData.level);
    // Comes after the unlocking, as it reads the unlocked state to draw the level.
    levelData.updateData();
}

void MultiplayerSceneOpener::describe(Type<MultiplayerSceneOpener>& type) {
    type.method("OpenMultiplayerScene", &MultiplayerSceneOpener::OpenMultiplayerScene);
}

void MultiplayerSceneOpener::OpenMultiplayerScene() {
    runtime().loadScene(SceneManager::multiplayerGameSelect);
}

}  // namespace qm
