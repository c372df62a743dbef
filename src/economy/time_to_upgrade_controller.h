#pragma once

namespace qm {

/// Decides when to urge the player to buy a better dog.
class TimeToUpgradeController {
public:
    // TODO(economy): only what the level calls is declared, and does nothing yet.
    static void checkConditions(int currentGold) {}
    static bool shouldAppear() { return false; }
    static bool shouldAppearOnStart() { return false; }
    static void savePrefs() {}

    static inline bool forceFirstCharacter = false;
    static inline bool forceSecondCharacter = false;
};

}  // namespace qm
