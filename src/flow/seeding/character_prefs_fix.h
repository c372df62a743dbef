#pragma once

#include <vector>

namespace qm {

/// Carries a player's unlocked dogs across the renumbering of the catalogue between versions 1500 and 1600.
class CharacterPrefsFix {
public:
    /// Migrates on the first start after an update across the renumbering. The version keys must have been rolled.
    static void migrateIfUpdated();
    /// Moves the unlocked flags to the new numbers.
    static void translateCharactersForOld();
    /// Unlocks the new numbers and leaves the old ones unlocked.
    static void duplicateCharactersForOld();
    static void getListOfOldCharacters();

private:
    static inline std::vector<int> oldCharactersToRemove;
    static inline std::vector<int> newCharactersToAdd;
};

}  // namespace qm
