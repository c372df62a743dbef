/*
 * Takes a room's level from its set-up to its end. initialize starts two chained delays: the first
 * leads to actualSceneInitialized, which uncovers the scene, the second to actualGameStart, which
 * hands the player object to the movement controller, shows the HUD and starts the level's
 * statistics. The methods for the round pass on to the GUI and the point counter. Both ways of
 * quitting end in leaveFor, which leaves the room before it loads another scene. Error messages
 * travel to that scene in static fields, which outlast this component.
 */
#include "multiplayer/multiplayer_gameflow_controller.h"

#include "analytics/analytics_tutorials.h"
#include "analytics/multiplayer/network_analytics_helper.h"
#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "content/quality/quality_controller.h"
#include "economy/achievements_controller.h"
#include "economy/catalogue/main_characters.h"
#include "economy/time_to_upgrade_controller.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controllers_base.h"
#include "flow/scene_manager.h"
#include "flow/scoring/point_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/panels/panel_animation_info.h"
#include "multiplayer/rooms/connection_dialogs.h"
#include "multiplayer/rooms/room_connection_controller.h"
#include "multiplayer/round/network_game_state.h"
#include "platform/audio/audio.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/runtime.h"
#include "platform/scene/singleton.h"
#include "world/ambience/music_player.h"

namespace qm {
namespace {

// Seconds between uncovering the scene and the start of play. With a launch time of 1, the game
// starts 3 seconds after initialize.
constexpr float GAME_START_DELAY = 2;

}  // namespace

void MultiplayerGameflowController::describe(Type<MultiplayerGameflowController>& type) {
    using Self = MultiplayerGameflowController;
    type.field("MultiplayerQuitPanel", &Self::MultiplayerQuitPanel)
        .method("resumeGamePressed", &Self::resumeGamePressed)
        .method("quitGamePressed", &Self::quitGamePressed);
}

Ref<MultiplayerGameflowController> MultiplayerGameflowController::Instance() {
    return findSingleton<MultiplayerGameflowController>();
}

std::string MultiplayerGameflowController::formatTime(float time) {
    return GameflowControllersBase::formatTime(time);
}

void MultiplayerGameflowController::onCreate() {
    moveController = Object::findFirst<MovementController>();
    gameStateMachine = Object::findFirst<NetworkGameStateMachine>();
    guiController = Object::findFirst<GameGUIController>();
    reportLevelOpenedAfterUpgrade();
}

void MultiplayerGameflowController::reportLevelOpenedAfterUpgrade() const {
    const auto report = [](int offer) {
        const std::string& dog = MainCharacters::Instance()->selectedCharacter().displayName;
        AnalyticsTutorials::timeToUpgradeLevelOpenedAfter(offer, dog, Levels::Instance()->getActiveLevel());
    };
    // Clearing the flag makes this report once, for the first level opened after it was set.
    if (PrefsKeys::getBoughtNotPlayed()) {
        PrefsKeys::setBoughtNotPlayed(false);
        report(1);
    }
    // Both keys are put back whatever the index was, so a stored index other than 2 is dropped
    // without a report.
    if (PrefsKeys::getcollectLevelLaunchedAfterTimeToUpgrade()) {
        if (PrefsKeys::getCharacterForceToBuyIndex(-1) == 2) report(2);
        PrefsKeys::setCollectLevelLaunchedAfterTimeToUpgrade(false);
        PrefsKeys::setCharacterForceToBuyIndex(-1);
    }
}

void MultiplayerGameflowController::initialize(Ref<MusicPlayer> music) {
    musicPlayer = music;
    invokeInitializationSaved(QualityController::Instance()->getTimeToLaunchGame());
}

void MultiplayerGameflowController::invokeInitializationSaved(float timeToInitialize) {
    timeToInitializeGame = timeToInitialize;
    startTime = static_cast<float>(Time::real());
    invoke(&MultiplayerGameflowController::actualSceneInitialized, timeToInitialize);
}

void MultiplayerGameflowController::actualSceneInitialized() {
    if (musicPlayer && PrefsKeysMain::getMusicVolume() > 0) musicPlayer->playMusic();
    if (guiController) guiController->hideMainLoading();
    MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
    TimeToUpgradeController::checkConditions(GameplayResources::Instance()->Gold());
    GameState::Instance()->initializedScene = true;
    // Only actualGameStart waits for this delay. The line after it runs at once, so isMoving is
    // already true during the two seconds before the start.
    invokeGameStart(GAME_START_DELAY);
    MoveState::Instance()->isMoving = true;
}

void MultiplayerGameflowController::invokeGameStart(float timeToStartGame) {
    timeToStartGameForCoroutine = timeToStartGame;
    invoke(&MultiplayerGameflowController::actualGameStart, timeToStartGame);
}

void MultiplayerGameflowController::actualGameStart() {
    Time::setScale(1);
    PrefsKeysMain::setFirstLaunch(false);
    MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
    LevelStatsManager::Instance()->startCountingTime();
    audio().setListenerVolume(1);
    audio().setListenerPaused(false);

    // onCreate may have run before these two were in the scene, so an empty reference gets a
    // second search here.
    if (!moveController) moveController = Object::findFirst<MovementController>();
    if (!guiController) guiController = Object::findFirst<GameGUIController>();
    // The wallet is loaded before the HUD is shown, because showStartingHud reads gold and gems
    // from it.
    GameplayResources::Instance()->LoadFromPrefs();
    playerObject = Object::findWithTag("Player");
    // Without an object tagged Player the movement controller is left as it is, and the rest of
    // the start still goes ahead.
    if (moveController && playerObject) {
        moveController->endMove(Vec2(0));
        moveController->setPlayerObject(playerObject);
    }
    if (guiController) showStartingHud();

    LevelStatsManager::Instance()->startLevelStats();
    AchievementsController::Instance()->UpdateWithLevelStart();
}

void MultiplayerGameflowController::showStartingHud() const {
    const GameplayResources& wallet = *GameplayResources::Instance();
    guiController->setResources(wallet.Gold(), wallet.Gems());
    const bool isRound = gameStateMachine->CurrentState() == NetworkGameState::Round;
    // In a round the clock is running already, and points may have been scored.
    if (!isRound) guiController->updateTimer(formatTime(currentTime), Color::white());
    guiController->showHud(true, isRound, false, true);
    guiController->updatePoints(PointController::Instance()->Points());
}

void MultiplayerGameflowController::restartRound() {
    PointController::Instance()->setPoints(0);
    guiController->updatePoints(0);
}

void MultiplayerGameflowController::showCountdown(const std::string& value) {
    guiController->showCountDown(value);
}

// Hiding wins over the round: with show false, every flag passed on is false. With show true and
// round false, the second flag stays off, as it does in showStartingHud outside a round.
void MultiplayerGameflowController::showHUD(bool show, bool round) {
    guiController->showHud(show, show && round, false, show);
}

// Leaves out the fourth argument, which showHUD passes, so the default of showHud applies.
void MultiplayerGameflowController::showTimmer(bool) {
    guiController->showHud(true, true, false);
}

void MultiplayerGameflowController::showQuitGamePanel(bool show) {
    MultiplayerQuitPanel->Animate(show, false);
}

void MultiplayerGameflowController::quitGamePressed() {
    leaveFor(SceneManager::catCustomization);
}

// leaveFor starts the scene change, so the message must be in its static field first.
void MultiplayerGameflowController::quitWithError(const std::string& errorMsg) {
    RoomConnectionController::ErrorMsg = errorMsg;
    leaveFor(SceneManager::multiplayerGameSelect);
}

void MultiplayerGameflowController::quitWithErrorAndReconnect(const std::string& errorMsg,
                                                              const std::string& roomName) {
    // Both fields are filled before quitWithError begins to leave. The time noted is real time, so
    // the age of the offer can be measured whatever the time scale does.
    ReconnectDialog::RoomName = roomName;
    ReconnectDialog::PauseTime = Time::real();
    quitWithError(errorMsg);
}

void MultiplayerGameflowController::leaveFor(const char* sceneName) {
    // Outside multiplayer there is no room to leave. The analytics call comes before leaveRoom, so
    // it runs before this client gives the room up.
    if (GameState::MultiplayerMode()) {
        NetworkAnalyticsHelper::Instance()->LeaveLevel();
        realtime().leaveRoom();
    }
    // The pitch is global rather than the scene's own, so a change made during play would carry
    // over into the next scene.
    audio().setGlobalPitch(1);
    LevelStatsManager::Instance()->stopCountingTimeAndSave();
    Levels::Instance()->unloadLevel();
    runtime().loadScene(sceneName);
}

}  // namespace qm
