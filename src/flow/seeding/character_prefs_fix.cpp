/*
 * Rewrites the unlocked flags of renumbered dogs in the prefs, then reloads the catalogue from
 * them. All old flags are read into two lists before any is written, because one number is both
 * old and new.
 */
#include "flow/seeding/character_prefs_fix.h"

#include "economy/catalogue/main_characters.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_main.h"

namespace qm {

namespace {

constexpr std::pair<int, int> RENUMBERING[] = {{7, 12}, {8, 13}, {9, 14}, {10, 16}, {11, 20}, {12, 21}};
// An owner of 7 and 12 gets 12 and 21: only 7 is locked, since 12 is now the new number of 7.
constexpr int BOTH_OLD_AND_NEW = 12;

void setUnlocked(int dog, bool unlocked) {
    PrefsKeys::saveStuffKey(PrefsKeys::StuffType::Character, dog, PrefsKeys::StuffKey::Unlocked, unlocked);
}

}  // namespace

void CharacterPrefsFix::migrateIfUpdated() {
    const int lastVersion = PrefsKeysMain::getLastVersion(1000);
    // A last version of 0 marks a new install, with nothing to carry over. Going from 1450 to 1700
    // migrates; at the next start the last version is 1700 and nothing happens. A second pass
    // would take a new 12 for an old one and unlock 21.
    if (lastVersion <= 0 || lastVersion >= 1500 || PrefsKeysMain::getCurrentVersion(1000) <= 1600) return;
    translateCharactersForOld();
    MainCharacters::Instance()->loadDataFromPrefs();
}

void CharacterPrefsFix::translateCharactersForOld() {
    getListOfOldCharacters();
    for (int dog : oldCharactersToRemove) {
        if (dog != BOTH_OLD_AND_NEW) setUnlocked(dog, false);
    }
    for (int dog : newCharactersToAdd) setUnlocked(dog, true);
}

void CharacterPrefsFix::duplicateCharactersForOld() {
    getListOfOldCharacters();
    for (int dog : newCharactersToAdd) setUnlocked(dog, true);
}

void CharacterPrefsFix::getListOfOldCharacters() {
    oldCharactersToRemove.clear();
    newCharactersToAdd.clear();
    for (const auto& [oldNumber, newNumber] : RENUMBERING) {
        if (!PrefsKeys::getStuffParam(PrefsKeys::StuffType::Character, oldNumber, PrefsKeys::StuffKey::Unlocked))
            continue;
        oldCharactersToRemove.push_back(oldNumber);
        newCharactersToAdd.push_back(newNumber);
    }
}

}  // namespace qm
