/*
 * Decides in each check whether a dog should be urged, and keeps the answer in static flags that
 * the callers read afterwards. An accepted prompt moves from those flags into the preferences
 * through savePrefs, and checkDogCondition drops it once the player has caught up.
 */
#include "economy/time_to_upgrade_controller.h"

#include "economy/catalogue/main_characters.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

/// Asks the store, since a reward unlocks a dog without telling the catalogue.
bool isUnlocked(int dog) {
    return PrefsKeys::getStuffParam(PrefsKeys::StuffType::Cat, dog, PrefsKeys::StuffKey::Unlocked);
}

}  // namespace

void TimeToUpgradeController::checkConditions(int currentGold) {
    // Cleared before the early returns, so that a prompt from an earlier level can't survive a
    // check that is skipped.
    shouldPopupAppear = false;
    const GameState& state = *GameState::Instance();
    if (!UPGRADE_POPUP_ENABLED || PrefsKeys::getTimeToUpgradeShown()) return;
    if (state.timeChallenge || state.timeChallengeStarting || !Levels::Instance()) return;

    const LevelParams level = Levels::Instance()->getActiveLevel();
    const auto isPast = [](int dog) {
        // Either prompt is past once a dog numbered 2 or higher is unlocked, because both compare
        // with the first index. Otherwise the urged dog must be both unlocked and in use.
        return playerUsingCharacterToForce(dog) || playerUnlockedBetterCharacter(CHARACTER_FORCED_INDEX_FIRST);
    };
    if (level == FORCED_LEVEL_FIRST) {
        // Once true, this stays true for the run, and the store is not asked again.
        catBought_FIRST = catBought_FIRST || isPast(CHARACTER_FORCED_INDEX_FIRST);
        if (!catBought_FIRST) urge(CHARACTER_FORCED_INDEX_FIRST);
    } else if (level.number >= FORCED_LEVEL_SECOND.number) {
        // The price matters only here; the first prompt appears whatever the gold.
        catBought_SECOND = catBought_SECOND || isPast(CHARACTER_FORCED_INDEX_SECOND);
        if (!catBought_SECOND && checkGoldCondition(currentGold, CHARACTER_FORCED_INDEX_SECOND)) {
            urge(CHARACTER_FORCED_INDEX_SECOND);
        }
    }
}

void TimeToUpgradeController::urge(int dog) {
    // Sets both flags, so that one urged dog replaces the other.
    forceFirstCharacter = dog == CHARACTER_FORCED_INDEX_FIRST;
    forceSecondCharacter = dog == CHARACTER_FORCED_INDEX_SECOND;
    shouldPopupAppear = true;
}

void TimeToUpgradeController::savePrefs() {
    // With no prompt due, saving also wipes one that was accepted earlier.
    if (!shouldAppear()) return clearPendingPrompt();
    PrefsKeys::setCharacterForceToBuyIndex(forceFirstCharacter ? CHARACTER_FORCED_INDEX_FIRST
                                                               : CHARACTER_FORCED_INDEX_SECOND);
    PrefsKeys::setForceingCharacterUpgrade(true);
}

void TimeToUpgradeController::checkDogCondition() {
    const int urged = PrefsKeys::getCharacterForceToBuyIndex(-1);
    // After clearing, the index is -1, so any unlocked dog counts as better and clearing again
    // changes nothing.
    if (playerUsingCharacterToForce(urged) || playerUnlockedBetterCharacter(urged)) clearPendingPrompt();
}

void TimeToUpgradeController::clearPendingPrompt() {
    PrefsKeys::setForceingCharacterUpgrade(false);
    PrefsKeys::setCharacterForceToBuyIndex(-1);
}

bool TimeToUpgradeController::playerUsingCharacterToForce(int forcedCharacterIndex) {
    return PrefsKeys::getSelectedStuff(PrefsKeys::StuffType::Cat, 0) == forcedCharacterIndex &&
           isUnlocked(forcedCharacterIndex);
}

bool TimeToUpgradeController::playerUnlockedBetterCharacter(int forcedCharacterIndex) {
    for (int dog = 0; dog < std::ssize(MainCharacters::Instance()->characters); ++dog) {
        if (dog > forcedCharacterIndex && isUnlocked(dog)) return true;
    }
    return false;
}

bool TimeToUpgradeController::checkGoldCondition(int currentGold, int catIndex) {
    // With 0 passed in and 600 stored, a dog that costs 500 counts as affordable.
    const int gold = currentGold > 0 ? currentGold : PrefsKeysMain::getGold();
    return gold >= MainCharacters::Instance()->character(catIndex).Gold();
}

}  // namespace qm
