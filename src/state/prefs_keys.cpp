/*
 * Builds the text of each stored key and passes values to the typed keys of stored_key.h. A level
 * or item gives a main key, and a suffix picks one value under it. Loading, saving and seeding a
 * level all walk the same list of fields, so they agree on which key holds which field. For both
 * levels and items, the presence of the Initialized key marks a record as seeded. References to
 * levels, spawn counters and door flags use key families of their own.
 */
#include "state/prefs_keys.h"

#include <array>

#include <fmt/format.h>
#include <strings.h>

#include "platform/core/enum_names.h"
#include "state/level_params.h"
#include "state/level_prefs.h"
#include "state/stuff_params.h"

namespace qm {
namespace {

using LevelKey = PrefsKeys::LevelKey;
using LevelType = PrefsKeys::LevelType;
using StuffKey = PrefsKeys::StuffKey;
using StuffType = PrefsKeys::StuffType;

// In the order of LevelKey and StuffKey. The space before "_stars" is in every saved game.
constexpr std::array LEVEL_SUFFIXES = {"_unlocked",
                                       "_played",
                                       "_lastPlayed",
                                       " _stars",
                                       "_record",
                                       "_playedCnt",
                                       "_totalTimePlayed",
                                       "_tcStarted",
                                       "_tcFinished",
                                       "_initialized",
                                       "_purchased",
                                       "_lastStarsAchieved",
                                       "level_multiGamesStarted",
                                       "level_multiRoundsStarted",
                                       "level_multiRoundsFinished",
                                       "level_multiRoundsWon"};
constexpr std::array STUFF_SUFFIXES = {"_visible", "_unlocked", "_purchased", "_used", "_initialized"};

// Base keys: setLevelFromBaseKey() stores a text under each, and adds "Type", "Number" and "Floor"
// for the separate parts.
constexpr const char* LEVEL_SELECTED = "levelSelected";
constexpr const char* LEVEL_PREVIOUS = "levelPrevious";
constexpr const char* DOOR_FROM = "doorPointActiveFrom";
constexpr const char* DOOR_TO = "doorPointActiveTo";
// The spawner's ID follows these prefixes. They keep the two counters of one spawner apart.
constexpr const char* SPAWN_COUNT = "spawn_count_";
constexpr const char* SPAWN_EVENT = "spawn_event_";

// Ties each flag of an item to its key for both loading and saving. Initialized has no entry, so
// saveStuff() leaves that mark alone and initializeStuff() has to write it.
constexpr std::pair<StuffKey, bool StuffParams::*> STUFF_FLAGS[] = {
    {StuffKey::Visible, &StuffParams::visible},
    {StuffKey::Unlocked, &StuffParams::unlocked},
    {StuffKey::Purchased, &StuffParams::purchased},
    {StuffKey::Used, &StuffParams::used},
};

/// Calls `visit(key, field)` for each field of a level's progress.
void forEachField(auto& progress, auto visit) {
    // `progress` may be const or not, so one list serves reading and writing. The type of each
    // member selects the StoredKey that the visitors use, so changing a member's type also changes
    // how its value is stored. A new field has to be added here to be loaded, saved and seeded.
    visit(LevelKey::Unlocked, progress.unlocked);
    visit(LevelKey::TotalTimePlayed, progress.totalTime);
    visit(LevelKey::TotalPlayedCnt, progress.timesPlayed);
    visit(LevelKey::TotalTimeChallengeStarted, progress.timeChallengesStarted);
    visit(LevelKey::LastNewStarsAchieved, progress.lastNewStarAchievedTCFinished);
    visit(LevelKey::TotalTimeChallengeFinished, progress.timeChallengesFinished);
    visit(LevelKey::Stars, progress.stars);
    visit(LevelKey::Record, progress.record);
    visit(LevelKey::Purchased, progress.purchased);
    visit(LevelKey::Played, progress.played);
    visit(LevelKey::LastPlayedTime, progress.lastPlayedTime);
    visit(LevelKey::MultiGamesStarted, progress.gamesStartedMultiplayer);
    visit(LevelKey::MultiRoundsStarted, progress.roundsStartedMultiplayer);
    visit(LevelKey::MultiRoundsFinished, progress.roundsFinishedMultiplayer);
    visit(LevelKey::MultiRoundsWon, progress.roundsWonMultiplayer);
    // Stays last: if a write throws while a level is being seeded, the mark is not yet set and the
    // next initializeLevel() starts again.
    visit(LevelKey::Initialized, progress.initialized);
}

// House 3, part 1 with LevelKey::Stars gives "level_House3_1 _stars", space included.
std::string keyOf(const LevelParams& level, LevelKey keyType) {
    return PrefsKeys::getLevelKey(level.type, level.number, level.partNumber, keyType);
}

std::string kindName(StuffType type) {
    // Character is folded into Cat, so Character 2 and Cat 2 share one record, "Cat_2", and one
    // selection.
    return std::string(enumName(type == StuffType::Character ? StuffType::Cat : type));
}

LevelType levelTypeNamed(const std::string& name) {
    // Map is left out of the loop because it is the fallback: a stored "Map", an empty text and an
    // unknown name all end there. Case is ignored.
    for (LevelType type : {LevelType::None, LevelType::House, LevelType::Garden}) {
        if (strcasecmp(name.c_str(), std::string(enumName(type)).c_str()) == 0) return type;
    }
    return LevelType::Map;
}

std::string doorKey(const LevelParams& from, const LevelParams& to) {
    // The destination is written with the type of the origin. From House 1, part 0 to Garden 2,
    // part 0 the key is "doorDisplayed_level_House1_0level_House2_0".
    return "doorDisplayed_" + PrefsKeys::getLevelMainKey(from) +
           PrefsKeys::getLevelMainKey(from.type, to.number, to.partNumber);
}

}  // namespace

std::string PrefsKeys::getLevelMainKey(LevelType type, int number, int partNumber) {
    // Unlike LevelParams::makeString(), this puts no underscore between type and number, so
    // getLevelParamsFromString() cannot parse the result.
    return fmt::format("level_{}{}_{}", enumName(type), number, partNumber);
}

std::string PrefsKeys::getLevelMainKey(const LevelParams& level) {
    return getLevelMainKey(level.type, level.number, level.partNumber);
}

std::string PrefsKeys::getLevelKey(LevelType type, int number, int partNumber, LevelKey keyType) {
    // The enum value is the index into the table. at() throws if a new LevelKey has no suffix, but
    // it cannot notice two suffixes in the wrong order.
    return getLevelMainKey(type, number, partNumber) + LEVEL_SUFFIXES.at(static_cast<std::size_t>(keyType));
}

// Nothing in these accessors ties a key to a value type. The caller has to choose the one that
// matches the member in forEachField(): int for Stars, bool for Unlocked, float for
// TotalTimePlayed. LastPlayedTime is a 64-bit value there and has no accessor of its own here.
int PrefsKeys::getLevelKeyInt(const LevelParams& level, LevelKey keyType, int defaultValue) {
    return IntKey{keyOf(level, keyType)}.get(defaultValue);
}

bool PrefsKeys::getLevelKeyBool(const LevelParams& level, LevelKey keyType, bool defaultValue) {
    return FlagKey{keyOf(level, keyType)}.get(defaultValue);
}

float PrefsKeys::getLevelKeyFloat(const LevelParams& level, LevelKey keyType, float defaultValue) {
    return FloatKey{keyOf(level, keyType)}.get(defaultValue);
}

std::string PrefsKeys::getLevelKeyString(const LevelParams& level, LevelKey keyType, std::string_view defaultValue) {
    return StringKey{keyOf(level, keyType)}.get(defaultValue);
}

void PrefsKeys::setLevelKeyInt(const LevelParams& level, LevelKey keyType, int value) {
    IntKey{keyOf(level, keyType)}.set(value);
}

void PrefsKeys::setLevelKeyBool(const LevelParams& level, LevelKey keyType, bool value) {
    FlagKey{keyOf(level, keyType)}.set(value);
}

void PrefsKeys::setLevelKeyFloat(const LevelParams& level, LevelKey keyType, float value) {
    FloatKey{keyOf(level, keyType)}.set(value);
}

void PrefsKeys::setLevelKeyString(const LevelParams& level, LevelKey keyType, std::string_view value) {
    StringKey{keyOf(level, keyType)}.set(value);
}

LevelPrefs PrefsKeys::loadLevelData(const LevelParams& level) {
    LevelPrefs progress;
    // Tests whether the mark exists, not whether it is true. The progress returned for an unseeded
    // level has `initialized` false, which tells the caller which case it got.
    if (!SimpleCrypt::HasKey(keyOf(level, LevelKey::Initialized))) return progress;
    // The lambda deduces T from the member, so each field is read through a key of its own type.
    // Multiplayer counters that seeding left out read as the default of their key.
    forEachField(progress, [&]<class T>(LevelKey key, T& field) { field = StoredKey<T>{keyOf(level, key)}.get(); });
    return progress;
}

void PrefsKeys::saveLevelData(const LevelParams& level, const LevelPrefs& progress) {
    // Writes all the fields, the multiplayer counters and the Initialized key among them. Even
    // with `initialized` false the key then exists, so the level counts as seeded from here on.
    forEachField(progress, [&]<class T>(LevelKey key, T field) { StoredKey<T>{keyOf(level, key)}.set(field); });
}

void PrefsKeys::initializeLevel(const LevelParams& level, bool isUnlocked) {
    // Keeps a second call from resetting progress. It also means that `isUnlocked` has no effect
    // on a level already seeded.
    if (SimpleCrypt::HasKey(keyOf(level, LevelKey::Initialized))) return;
    const LevelPrefs fresh{.initialized = true, .unlocked = isUnlocked};
    forEachField(fresh, [&]<class T>(LevelKey key, T field) {
        // Relies on the four Multi keys being the last values of LevelKey. A key added after them
        // would be left out of seeding as well, so an ordinary one belongs before
        // MultiGamesStarted.
        const bool multiplayer = key >= LevelKey::MultiGamesStarted;  // these appear when first counted
        if (!multiplayer) StoredKey<T>{keyOf(level, key)}.set(field);
    });
}

void PrefsKeys::initializeLevel(LevelType type, int number, int partNumber, bool isUnlocked) {
    initializeLevel({type, number, partNumber}, isUnlocked);
}

std::string PrefsKeys::getStuffMainKey(StuffType type, int number) {
    return fmt::format("{}_{}", kindName(type), number);
}

std::string PrefsKeys::getStuffKey(StuffType type, int number, StuffKey keyType) {
    // Hat 3 with StuffKey::Used gives "Hat_3_used".
    return getStuffMainKey(type, number) + STUFF_SUFFIXES.at(static_cast<std::size_t>(keyType));
}

void PrefsKeys::initializeStuff(const StuffParams& stuff) {
    if (SimpleCrypt::HasKey(getStuffKey(stuff.type, stuff.number, StuffKey::Initialized))) return;
    saveStuff(stuff);
    // Written after the flags, so that a failed write among them leaves the item unseeded and the
    // next call tries again.
    saveStuffKey(stuff.type, stuff.number, StuffKey::Initialized, true);
}

StuffParams PrefsKeys::getStuffParams(StuffType type, int number) {
    StuffParams stuff{.type = type, .number = number};
    // Does not look at the Initialized key, unlike loadLevelData(): an item never seeded gets the
    // default of each flag key.
    for (const auto& [key, flag] : STUFF_FLAGS) stuff.*flag = getStuffParam(type, number, key);
    return stuff;
}

void PrefsKeys::saveStuff(const StuffParams& stuff) {
    for (const auto& [key, flag] : STUFF_FLAGS) saveStuffKey(stuff.type, stuff.number, key, stuff.*flag);
}

bool PrefsKeys::getStuffParam(StuffType type, int number, StuffKey keyType) {
    return FlagKey{getStuffKey(type, number, keyType)}.get();
}

void PrefsKeys::saveStuffKey(StuffType type, int number, StuffKey keyType, bool value) {
    FlagKey{getStuffKey(type, number, keyType)}.set(value);
}

int PrefsKeys::getSelectedStuff(StuffType type, int defaultValue) {
    // One selection is kept per kind, separate from the Used flag of the items. Setting one does
    // not update the other.
    return IntKey{"selectedStuff_" + kindName(type)}.get(defaultValue);
}

void PrefsKeys::setSelectedStuff(StuffType type, int value) {
    IntKey{"selectedStuff_" + kindName(type)}.set(value);
}

LevelParams PrefsKeys::getLevelFromBaseKey(const std::string& baseKey) {
    // Reads the three separate parts and not the joined text under the base key itself.
    return {levelTypeNamed(StringKey{baseKey + "Type"}.get()), IntKey{baseKey + "Number"}.get(),
            IntKey{baseKey + "Floor"}.get()};
}

void PrefsKeys::setLevelFromBaseKey(const std::string& baseKey, const LevelParams& level) {
    // Garden 2, part 1 under "levelSelected" stores "level_Garden2_1" there, then "Garden", 2 and
    // 1 under the Type, Number and Floor keys. getLevelFromBaseKey() needs those last three, so
    // they must be written together.
    StringKey{baseKey}.set(getLevelMainKey(level));
    StringKey{baseKey + "Type"}.set(enumName(level.type));
    IntKey{baseKey + "Number"}.set(level.number);
    IntKey{baseKey + "Floor"}.set(level.partNumber);
}

void PrefsKeys::setLevelFromBaseKey(const std::string& baseKey, LevelType type, int number, int partNumber) {
    setLevelFromBaseKey(baseKey, {type, number, partNumber});
}

LevelParams PrefsKeys::getLevelSelected() {
    return getLevelFromBaseKey(LEVEL_SELECTED);
}

void PrefsKeys::setLevelSelected(const LevelParams& level) {
    setLevelFromBaseKey(LEVEL_SELECTED, level);
}

void PrefsKeys::setLevelSelected(LevelType type, int number, int partNumber) {
    setLevelSelected({type, number, partNumber});
}

LevelParams PrefsKeys::getLevelPreviousPlayed() {
    return getLevelFromBaseKey(LEVEL_PREVIOUS);
}

void PrefsKeys::setLevelPreviousPlayed(const LevelParams& level) {
    setLevelFromBaseKey(LEVEL_PREVIOUS, level);
}

void PrefsKeys::setLevelPreviousPlayed(LevelType type, int number, int partNumber) {
    setLevelPreviousPlayed({type, number, partNumber});
}

LevelParams PrefsKeys::getDoorPointFrom() {
    return getLevelFromBaseKey(DOOR_FROM);
}

LevelParams PrefsKeys::getDoorFrom() {
    return getDoorPointFrom();
}

void PrefsKeys::setDoorPointFrom(const LevelParams& level) {
    // Sets one side only. A level change has to call setDoorPointTo() too, or the pair mixes two
    // changes.
    setLevelFromBaseKey(DOOR_FROM, level);
}

LevelParams PrefsKeys::getDoorPointTo() {
    return getLevelFromBaseKey(DOOR_TO);
}

LevelParams PrefsKeys::getDoorTo() {
    return getDoorPointTo();
}

void PrefsKeys::setDoorPointTo(const LevelParams& level) {
    setLevelFromBaseKey(DOOR_TO, level);
}

int PrefsKeys::getSpawnCount(const std::string& spawnID, int defaultValue) {
    return IntKey{SPAWN_COUNT + spawnID}.get(defaultValue);
}

int PrefsKeys::getSpawnCount(const std::string& spawnID, int defaultValue, const LevelParams& level) {
    // The level's main key is appended to the ID, so the spawner "a" in House 0, part 0 uses
    // "spawn_count_alevel_House0_0". This counter is separate from the one without a level:
    // raising either leaves the other as it was.
    return getSpawnCount(spawnID + getLevelMainKey(level), defaultValue);
}

void PrefsKeys::setSpawnCount(const std::string& spawnID, int value) {
    IntKey{SPAWN_COUNT + spawnID}.set(value);
}

void PrefsKeys::setSpawnCount(const std::string& spawnID, int value, const LevelParams& level) {
    setSpawnCount(spawnID + getLevelMainKey(level), value);
}

void PrefsKeys::increaseSpawnCount(const std::string& spawnID, int increaseValue) {
    IntKey{SPAWN_COUNT + spawnID}.add(increaseValue);
}

void PrefsKeys::increaseSpawnCount(const std::string& spawnID, int increaseValue, const LevelParams& level) {
    increaseSpawnCount(spawnID + getLevelMainKey(level), increaseValue);
}

int PrefsKeys::getSpawnEventCount(const std::string& spawnID, int defaultValue) {
    // Works as the spawn count does, with its own prefix, so the same ID can be passed to both.
    return IntKey{SPAWN_EVENT + spawnID}.get(defaultValue);
}

int PrefsKeys::getSpawnEventCount(const std::string& spawnID, int defaultValue, const LevelParams& level) {
    return getSpawnEventCount(spawnID + getLevelMainKey(level), defaultValue);
}

void PrefsKeys::setSpawnEventCount(const std::string& spawnID, int value) {
    IntKey{SPAWN_EVENT + spawnID}.set(value);
}

void PrefsKeys::setSpawnEventCount(const std::string& spawnID, int value, const LevelParams& level) {
    setSpawnEventCount(spawnID + getLevelMainKey(level), value);
}

void PrefsKeys::increaseSpawnEventCount(const std::string& spawnID, int increaseValue) {
    IntKey{SPAWN_EVENT + spawnID}.add(increaseValue);
}

void PrefsKeys::increaseSpawnEventCount(const std::string& spawnID, int increaseValue, const LevelParams& level) {
    increaseSpawnEventCount(spawnID + getLevelMainKey(level), increaseValue);
}

bool PrefsKeys::getDoorDisplayed(const LevelParams& levelFrom, const LevelParams& levelTo, bool defaultValue) {
    // The flag has a direction: the door from House 1 to House 2 and the door back have different
    // keys.
    return FlagKey{doorKey(levelFrom, levelTo)}.get(defaultValue);
}

void PrefsKeys::setDoorDisplayed(const LevelParams& levelFrom, const LevelParams& levelTo, bool value) {
    FlagKey{doorKey(levelFrom, levelTo)}.set(value);
}

}  // namespace qm
