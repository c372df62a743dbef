#pragma once

#include "state/level_params.h"

namespace qm {

/// Decides when to urge the player to buy a better dog: the first in the first garden, the second in any later level
/// once it can be afforded. The flags last for the run; only an accepted prompt is stored.
class TimeToUpgradeController {
public:
    static constexpr bool UPGRADE_POPUP_ENABLED = true;
    static constexpr int CHARACTER_FORCED_INDEX_FIRST = 1;
    static constexpr int CHARACTER_FORCED_INDEX_SECOND = 2;
    static constexpr LevelParams FORCED_LEVEL_FIRST{PrefsKeys::LevelType::Garden, 0, 0};
    /// Only its number counts.
    static constexpr LevelParams FORCED_LEVEL_SECOND{PrefsKeys::LevelType::Garden, 2, 0};

    /// Works out whether a prompt is due in the active level.
    static void checkConditions(int currentGold);
    static bool shouldAppear() { return shouldPopupAppear && (forceFirstCharacter || forceSecondCharacter); }
    static bool shouldAppearOnStart() { return shouldPopupAppear && forceFirstCharacter && !catBought_FIRST; }

    /// Stores the prompt that is due as accepted, for the shop to take up.
    static void savePrefs();
    /// Forgets an accepted prompt that the player has outgrown.
    static void checkDogCondition();
    static void clearPendingPrompt();

    static bool playerUsingCharacterToForce(int forcedCharacterIndex);
    static bool playerUnlockedBetterCharacter(int forcedCharacterIndex);
    /// A `currentGold` of 0 or less stands for the stored gold.
    static bool checkGoldCondition(int currentGold, int catIndex);

    static inline bool shouldPopupAppear = false;
    static inline bool forceFirstCharacter = false;
    static inline bool forceSecondCharacter = false;
    // The player was found to have that dog or a better one.
    static inline bool catBought_FIRST = false;
    static inline bool catBought_SECOND = false;

private:
    static void urge(int dog);
};

}  // namespace qm
