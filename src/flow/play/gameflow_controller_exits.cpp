// The ways out of a level: menus, restarts, doors, and the purchase of the level behind a door.

#include "economy/time_to_upgrade_controller.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/doors/door_controller.h"
#include "flow/doors/doors.h"
#include "flow/game_state.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/level_unlock_controller.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "flow/scene_manager.h"
#include "flow/scoring/point_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/localization/string_keys.h"
#include "gui/popups/popup_info_priority.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/localization.h"
#include "promotion/replays/everyplay_controller.h"
#include "world/ambience/music_player.h"

namespace qm {
namespace {

// Limits how far findTimeChallengeForThisLevel follows the unlock requirements, so that a circular
// chain cannot hold it for ever.
constexpr int LONGEST_UNLOCK_CHAIN = 18;

}  // namespace

void GameflowController::stopMusic() {
    if (musicPlayer) musicPlayer->stopMusic();
}

void GameflowController::finishRecording() {
    EveryplayController::Instance()->removeRecording();
}

// Run by openLevel and exitTo before anything is loaded. isLeaving is set first because
// unlockLevel tests it, so a second tap cannot spend the gems twice.
void GameflowController::endVisit() {
    isLeaving = true;
    stopMusic();
    cancelReplayOffer();
    EveryplayController::Instance()->stopRecording();
    finishRecording();
    // The level may be left from a pause, and the time scale would otherwise stay stopped.
    Time::setScale(1);
    LevelStatsManager::Instance()->stopCountingTimeAndSave();

    const GameState& state = *GameState::Instance();
    // A finished challenge is skipped, because endTimeChallenge has already saved its points.
    if (state.timeChallenge && !state.timeChallengeFinished) PointController::Instance()->saveTimeChallengePoints();
}

// The level is looked up before endVisit, so an unknown one costs only a warning and the current
// visit goes on untouched.
void GameflowController::openLevel(LevelParams levelToOpen, bool autoTimeChallenge) {
    if (Levels::Instance()->getLevelIndex(levelToOpen) < 0) {
        return logWarning("GameflowController: there is no level {} to open", levelToOpen.makeString());
    }
    endVisit();
    Levels::Instance()->loadLevel(levelToOpen, true, autoTimeChallenge);
}

// Only a restart from the pause of a running challenge leads back into one; otherwise the level
// opens without starting it.
void GameflowController::restartLevel() {
    const GameState& state = *GameState::Instance();
    if (state.timeChallenge && state.pausedGame) return restartTimeChallenge();
    openLevel(Levels::Instance()->getActiveLevel(), false);
}

// With no star on this level yet and the upgrade prompt due, the restart gives way to the prompt.
// With a star, or with no prompt due, the level is opened again with its challenge set to start by
// itself.
void GameflowController::restartTimeChallenge() {
    const LevelData& level = Levels::Instance()->getActiveLevelData();
    if (TimeToUpgradeController::shouldAppear() && level.levelPrefs.stars <= 0) {
        resumeGame();  // which brings up the upgrade prompt
    } else {
        openLevel(level.levelParams, true);
    }
}

// Leaves at once outside a challenge. During one, leaving waits for the player's yes, which comes
// back through the abort callback.
void GameflowController::exitToMenu() {
    cancelReplayOffer();
    EveryplayController::Instance()->stopRecording();
    if (!GameState::Instance()->timeChallenge) return actualExitToMenu();
    askToAbortChallenge(PopupCallbackManager::abortTimeChallenge);
    resumeGame();  // the question takes the pause popup's place
}

// Shared by the menu button and the doors, which differ only in what a yes does.
void GameflowController::askToAbortChallenge(PopupCallbackManager::popupCallbackMethod onYes) {
    showInfoPopup(PopupInfo::infoPopupCloseType::YesNo, localize(StringKeys::TIME_CHALLENGE_ABORT),
                  PopupInfo::infoPopupPictureType::AbortTimeChallenge, PopupInfoPriority::POPUP_PRIORITY_ABORT, false,
                  onYes, {this});
}

void GameflowController::actualExitToMenu() {
    exitTo(SceneManager::catCustomization);
}

void GameflowController::actualExitToChooseLevel() {
    exitTo(SceneManager::chooseLevel);
}

void GameflowController::exitTo(const char* sceneName) {
    endVisit();
    audio().setGlobalPitch(1);
    Levels::Instance()->unloadLevel();
    runtime().loadScene(sceneName);
}

// A locked door brings up the unlock popup, an unlocked one leads straight on, and during a
// challenge an unlocked one asks first. If pauseTime refuses, the HUD stays and nothing is asked.
void GameflowController::openDoors() {
    // The button can still be tapped while it slides away behind a dog that has walked on.
    const LevelData* behindDoor = doorController->GoToLevelData();
    if (!behindDoor || !doorController->activeDoors) return;

    if (!behindDoor->levelPrefs.unlocked) {
        doorController->showUnlockPopup(doorController->activeDoors->levelToOpen);
        guiController->showDoorInteractionButton(false);
    } else if (!GameState::Instance()->timeChallenge) {
        openDoorLevel();
    } else if (pauseTime()) {
        hideHud();
        askToAbortChallenge(PopupCallbackManager::doorAbortTimeChallenge);
    }
}

void GameflowController::openDoorLevel() {
    if (doorController->activeDoors) openLevel(doorController->activeDoors->levelToOpen, false);
}

// A player with exactly the price can buy: 50 gems cover a cost of 50, while 49 only close the
// popup. The gems are taken and the unlock is done before openLevel ends the visit.
void GameflowController::unlockLevel(int gemCost, LevelParams levelToUnlock) {
    if (isLeaving) return;
    if (resourcesController->Gems() < gemCost) return closeLockedDoorPopup();
    resourcesController->addGems(-gemCost, PrefsKeysMain::ResourcesSource::None);
    LevelUnlockController::unlockLevel(gemCost, levelToUnlock);
    openLevel(levelToUnlock, false);
}

void GameflowController::closeLockedDoorPopup() {
    // The popup paused the game and hid the HUD: merely hiding it would leave the player with no button at all.
    guiController->hideDoorInteractionPopup();
    if (GameState::Instance()->pausedGame) resumeGame();
}

void GameflowController::getTimeChallengeForThisLevel(LevelParams levelRequired) {
    if (Levels::Instance()->getLevelPrefs(levelRequired).unlocked) {
        offerChallengeOf(levelRequired);
    } else {
        findTimeChallengeForThisLevel(levelRequired, LONGEST_UNLOCK_CHAIN);
    }
}

// Walks back along the unlock requirements to the nearest unlocked level, each lookup starting
// from the level the last one found. If C needs B, B needs A and only A is unlocked, the first
// lookup gives B, the second gives A, and A's challenge is offered. If the limit is reached first,
// the method returns without an offer.
void GameflowController::findTimeChallengeForThisLevel(LevelParams level, int maxRecursions) {
    Levels& levels = *Levels::Instance();
    LevelUnlockRequirments requirement{level};
    for (int lookups = 0; lookups <= maxRecursions; ++lookups) {
        levels.findUnlockRequirements(requirement.level, requirement);
        if (levels.getLevelPrefs(requirement.level).unlocked) return offerChallengeOf(requirement.level);
    }
}

void GameflowController::offerChallengeOf(LevelParams level) {
    guiController->hideDoorInteractionPopup();
    const std::string text = fmt::format("{} {}. \n{}", localize(StringKeys::COMPLETE_PREVIOUS_TIME_CHALLENGE),
                                         localize(Levels::Instance()->getLevelData(level).displayName),
                                         localize(StringKeys::WOULD_YOU_LIKE_TO_GO_THERE));
    showInfoPopup(PopupInfo::infoPopupCloseType::YesNo, text, PopupInfo::infoPopupPictureType::None,
                  PopupInfoPriority::POPUP_PRIOTITY_LOW, false, PopupCallbackManager::openLevelWithTimeChallenge,
                  {level, this});
}

}  // namespace qm
