/*
 * Fills the store in a fixed order: global values, characters, levels, then the stuff catalogue's
 * own load. The unlock recheck and the character migration run last, once the records have been
 * seeded.
 */
#include "flow/seeding/prefs_initializer.h"

#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "flow/levels/levels.h"
#include "flow/seeding/character_prefs_fix.h"
#include "flow/seeding/main_prefs_initializer.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "state/prefs_keys.h"

namespace qm {

void PrefsInitializer::describe(Type<PrefsInitializer>& type) {
    type.field("mainPrefsInitializer", &PrefsInitializer::mainPrefsInitializer);
}

void PrefsInitializer::initializeAll() {
    // With no initializer set, the global values are skipped and the rest still runs.
    if (mainPrefsInitializer) mainPrefsInitializer->initializeAll();
    initializeCats();
    initializeLevels();
    initializeStuffAll();
    Levels::Instance()->RecheckUnlockRequirements();
    CharacterPrefsFix::migrateIfUpdated();
}

void PrefsInitializer::initializeCats() {
    int position = 0;
    for (const CharacterData& dog : MainCharacters::Instance()->characters) {
        // Each number must equal its place in the list. With 0, 1, 3 the third entry compares 3
        // with 2 and the loop ends: two are seeded, the rest are not, and initializeAll() still
        // goes on to the levels.
        if (dog.prefsParams.number != position++) {
            logError(
                "PrefsInitializer.initiaizeCharacters() : cat number in prefs is different than position on the list");
            return;
        }
        PrefsKeys::initializeStuff(dog.prefsParams);
    }
}

void PrefsInitializer::initializeLevels() {
    for (const LevelData& level : Levels::Instance()->levels)
        PrefsKeys::initializeLevel(level.levelParams, level.unlockedByDefault);
}

void PrefsInitializer::initializeStuffAll() {
    StuffSingleton::Instance()->loadDataFromPrefs();
}

}  // namespace qm
