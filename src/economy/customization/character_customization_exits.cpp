// The ways out of the shop.

#include <algorithm>

#include "economy/catalogue/character_data.h"
#include "economy/customization/character_customization.h"
#include "economy/customization/character_customization_gui.h"
#include "economy/customization/character_customization_initializer.h"
#include "economy/time_to_upgrade_controller.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scene_manager.h"
#include "multiplayer/network_connector.h"
#include "platform/scene/runtime.h"

namespace qm {

// Whether this level has been played decides in playLevel() between starting the first level and
// going on to the usual choices.
constexpr LevelParams FIRST_HOUSE{PrefsKeys::LevelType::House, 0, 0};

// Checks all four kinds, not just the one being browsed: an unlocked dog in a locked hat is
// refused even while the player looks at collars.
bool CharacterCustomization::checkIfStuffIsAvailable() const {
    return dogAt(currentCharacter).prefsParams.unlocked &&
           std::ranges::none_of(KINDS, [&](const Kind* kind) { return isLocked(*kind); });
}

// Storing what is on show is right here, since the check has proved that none of it is locked. It
// is stored before a scene is loaded, and an accessory of -1 is stored as none.
void CharacterCustomization::play() {
    if (!checkIfStuffIsAvailable()) return customizationGUI->showPlay(false);
    PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character,
                                CharacterInitialization[currentCharacter]->characterNumber);
    for (const Kind* kind : KINDS) PrefsKeys::setSelectedStuff(kind->type, this->*kind->current);
    GameState::MultiplayerMode() ? runtime().loadScene(SceneManager::multiplayerGameSelect) : playLevel();
}

void CharacterCustomization::playLevel() {
    Levels& levels = *Levels::Instance();
    if (!levels.getLevelPrefs(FIRST_HOUSE).played) return levels.loadLevel(levels.firstLevelParams, true, false);

    const bool isSecondUrged = forcedCharacterIndex == TimeToUpgradeController::CHARACTER_FORCED_INDEX_SECOND;
    if (isSecondUrged) PrefsKeys::setCollectLevelLaunchedAfterTimeToUpgrade(true);
    // Only players who came from the multiplayer tutorial are asked for a mode; for the others
    // single player is taken as chosen.
    if ((forceBuy || isSecondUrged) && GameState::TutorialFromMultiplayer()) {
        return customizationGUI->showChooseGameModePopup(true);
    }
    chooseGameModeSinglePlayerPressed();
}

// Reached from playLevel() as well as from the mode popup, so the flag may already be set; setting
// it again changes nothing.
void CharacterCustomization::chooseGameModeSinglePlayerPressed() {
    if (forceBuy) return returnToLevel();
    if (forcedCharacterIndex == TimeToUpgradeController::CHARACTER_FORCED_INDEX_SECOND) {
        PrefsKeys::setCollectLevelLaunchedAfterTimeToUpgrade(true);
    }
    runtime().loadScene(SceneManager::chooseLevel);
}

void CharacterCustomization::returnToLevel() {
    TimeToUpgradeController::clearPendingPrompt();
    Levels::Instance()->loadLevel(Levels::Instance()->getActiveLevel(), true, false);
}

// Ends the forced upgrade, so buyCharacter() no longer treats a later purchase as an answer to the
// prompt. The mode is set before the scene is loaded.
void CharacterCustomization::chooseGameModeMultiplayerPressed() {
    PrefsKeys::setCollectLevelLaunchedAfterTimeToUpgrade(true);
    PrefsKeys::setForceingCharacterUpgrade(false);
    NetworkConnector::Instance()->Connect();
    GameState::setMultiplayerMode(true);
    runtime().loadScene(SceneManager::multiplayerGameSelect);
}

// Stores what is owned, not what is on show: with hat 2 owned and a locked hat 5 being looked at,
// hat 2 is kept.
void CharacterCustomization::backToMenu() {
    PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character,
                                CharacterInitialization[ownedCharacter]->characterNumber);
    // Shoes are only stored by playing.
    for (const Kind* kind : {&HATS, &COLLARS, &GLASSES}) PrefsKeys::setSelectedStuff(kind->type, this->*kind->owned);
    runtime().loadScene(SceneManager::mainMenu);
}

}  // namespace qm
