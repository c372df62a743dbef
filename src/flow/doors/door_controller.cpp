/*
 * Reacts to the player entering and leaving doors by offering a button or, for a locked level, a
 * popup with what it takes to unlock it. Entering records the active doors and their level data,
 * which the popup then relies on, and leaving clears them. Two further calls let the HUD load its
 * art before either is needed.
 */
#include "flow/doors/door_controller.h"

#include "flow/doors/doors.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "gui/hud/game_gui_controller.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"
#include "world/interactions/interaction.h"
#include "world/interactions/interaction_controller.h"

namespace qm {

void DoorController::describe(Type<DoorController>& type) {
    type.field("guiController", &DoorController::guiController)
        .field("playerLayer", &DoorController::playerLayer)
        .field("mapDoorsEnabled", &DoorController::mapDoorsEnabled);
}

bool DoorController::isBlocked(const LevelParams& level) const {
    if (level.type == PrefsKeys::LevelType::Map && !mapDoorsEnabled) return true;
    // Compares type and number only, so every variant of that level is blocked with it.
    if (levelToDisable && levelToDisable->type == level.type && levelToDisable->number == level.number) return true;
    const Ref<InteractionController> interactions = InteractionController::Instance();
    return GameState::Instance()->parentSwitched || (interactions && interactions->activeInteraction);
}

void DoorController::doorsEntered(Doors& doors) {
    // Recorded even when the doors are blocked, so that doorsExit recognises them later.
    activeDoors = doors;
    goToLevelData = &Levels::Instance()->getLevelData(doors.levelToOpen);
    if (isBlocked(doors.levelToOpen)) return;

    if (!goToLevelData->levelPrefs.unlocked && doors.wantsPopup()) {
        showUnlockPopup(doors.levelToOpen);
        doors.saveDisplayed();
        popupWasDisplayed = true;
    } else {
        guiController->showDoorInteractionButton(true);
    }
    buttonWasDisplayed = true;
}

void DoorController::doorsExit(Doors& doors) {
    // If the player reaches doors B before leaving doors A, B is already active, and the late exit
    // from A must not hide B's button.
    if (activeDoors.get() != &doors) return;
    activeDoors = {};
    goToLevelData = nullptr;
    guiController->showDoorInteractionButton(false);
    popupWasDisplayed = buttonWasDisplayed = false;
}

void DoorController::popupMayShow(const Doors& doors) const {
    LevelUnlockRequirments requirement;
    // The same lookup decides whether the popup can open, so no art is read for one that won't.
    if (!guiController || !findUnlockRequirements(doors.levelToOpen, requirement)) return;
    guiController->readDoorPopupArtAhead(doors.levelToOpen);
}

void DoorController::buttonMayShow() const {
    if (guiController) guiController->readDoorButtonArtAhead();
}

bool DoorController::findUnlockRequirements(LevelParams levelToUnlock,
                                            LevelUnlockRequirments& unlockRequirements) const {
    // Starts from the level itself, with the other fields at their defaults, so nothing from an
    // earlier lookup remains.
    unlockRequirements = {levelToUnlock};
    return Levels::Instance()->findUnlockRequirements(levelToUnlock, unlockRequirements);
}

void DoorController::showUnlockPopup(LevelParams level) {
    LevelUnlockRequirments requirement;
    // Without a requirement to show, the game isn't paused and the HUD stays.
    if (!findUnlockRequirements(level, requirement)) return;
    guiController->showDoorInteractionPopup(activeDoors->levelToOpen, requirement.level, requirement.stars);
    guiController->hideHud();
    Time::setScale(PAUSED_TIME_SCALE);
    GameState::Instance()->pausedGame = true;
    popupWasDisplayed = buttonWasDisplayed = true;
}

}  // namespace qm
