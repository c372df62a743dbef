/*
 * Builds the documents of the cloud save from the game's state and writes received ones back. Each
 * entry type lists its members once in fields, which CloudDocumentWriter and CloudDocumentReader
 * both run. For levels, dogs and accessories the path goes through the in-memory catalogues: they
 * are refreshed before a document is built, and changed and then saved after one is read. Player
 * keys go straight to the stored state, and A/B tests go through ABTestSettings. saveEntityToPrefs
 * is the entry point that picks the reader by entity type.
 */
#include "backend/cloud_save/cloud_entity.h"

#include <nlohmann/json.hpp>

#include "backend/ab_test_settings.h"
#include "backend/brain_cloud_json_helper.h"
#include "backend/cloud_prefs_manager.h"
#include "backend/cloud_save/cloud_document.h"
#include "backend/cloud_save/cloud_keys.h"
#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "flow/levels/levels.h"
#include "platform/core/enum_names.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

using Document = nlohmann::ordered_json;
using StuffType = PrefsKeys::StuffType;

constexpr StuffType ACCESSORY_KINDS[] = {StuffType::Hat, StuffType::Collar, StuffType::Glasses, StuffType::Shoes};

// Wraps the elements in an object with one member, whose array is empty when there are none. The
// replace handler substitutes invalid UTF-8 bytes in a string, where the default handler would
// throw and lose the whole document.
std::string listDocument(const char* name, const Document::array_t& elements) {
    return Document{{name, elements}}.dump(-1, ' ', false, Document::error_handler_t::replace);
}

/// An element of the "levels" document: a level's progress, and what tells the level from the others.
struct LevelEntry {
    // These two names must match those in LevelData: the writer runs fields on a LevelData
    // directly, while the reader fills a LevelEntry.
    LevelPrefs levelPrefs;
    LevelParams levelParams;

    static void fields(auto& io, auto& level) {
        using Keys = CloudLevelKeys;
        auto& progress = level.levelPrefs;
        // Switches go through flag, so a malformed one makes the whole read fail. A malformed
        // number, such as the stars, merely becomes 0.
        io.flag(Keys::initialized, progress.initialized);
        io.member(Keys::lastNewStarAchievedTCFinished, progress.lastNewStarAchievedTCFinished);
        io.member(Keys::lastPlayedTime, progress.lastPlayedTime);
        io.flag(Keys::played, progress.played);
        io.flag(Keys::purchased, progress.purchased);
        io.member(Keys::record, progress.record);
        io.member(Keys::stars, progress.stars);
        io.member(Keys::timeChallengesFinished, progress.timeChallengesFinished);
        io.member(Keys::timeChallengesStarted, progress.timeChallengesStarted);
        io.member(Keys::timesPlayed, progress.timesPlayed);
        io.member(Keys::totalTime, progress.totalTime);
        io.flag(Keys::unlocked, progress.unlocked);
        io.kind(Keys::levelType, level.levelParams.type);
        io.member(Keys::levelNumber, level.levelParams.number);
        io.member(Keys::levelPartNumber, level.levelParams.partNumber);
    }
};

/// An element of the "characters" and "stuff" documents: a dog or an accessory.
struct StuffEntry {
    // Holds no data of its own, since the record is a StuffParams in both directions.
    static void fields(auto& io, auto& item) {
        using Keys = CloudStuffKeys;
        // The document tells the item by its kind and number: the stored state it comes from has no id.
        io.blank(Keys::id);
        io.member(Keys::number, item.number);
        // Switches use member here, not flag, so a malformed one becomes false and the read cannot
        // fail. savelAllStuffToPrefs relies on this when it dereferences the result unchecked.
        io.member(Keys::purchased, item.purchased);
        io.kind(Keys::type, item.type);
        io.member(Keys::unlocked, item.unlocked);
        io.member(Keys::used, item.used);
        io.member(Keys::visible, item.visible);
    }
};

/// An element of the "multipleABTests" document.
struct ABTestEntry {
    static void fields(auto& io, auto& test) {
        using Keys = CloudABTestKeys;
        // Plain members only, so reading an entry always gives a record, which
        // saveMultipleABTestsToPrefs counts on.
        io.member(Keys::dimension, test.dimension);
        io.member(Keys::id, test.id);
        io.member(Keys::isActive, test.isActive);
        io.member(Keys::variant, test.variant);
    }
};

// Appends without clearing, so that several accessory kinds can be gathered into one array.
template <class Entries>
void readStuffData(const Entries& entries, Document::array_t& elements) {
    for (const auto& entry : entries) elements.push_back(CloudDocumentWriter::write<StuffEntry>(entry.prefsParams));
}

}  // namespace

/// The "playerKeys" document, which stands for values of the stored state.
struct CloudEntity::PlayerKeys {
    // The record is empty because the values pass through the getters when writing and the setters
    // when reading.
    static void fields(auto& io, const PlayerKeys&) {
        io.stored(unlockAllLevels, PrefsKeysMain::getUnlockAllLevels, PrefsKeysMain::setUnlockAllLevels);
        io.stored(gold, PrefsKeysMain::getGold, PrefsKeysMain::setGold);
        io.stored(gems, PrefsKeysMain::getGems, PrefsKeysMain::setGems);
        io.stored(lastMilestoneAchieved, PrefsKeysMain::getTimeMilestone, PrefsKeysMain::setTimeMilestone);
    }
};

std::string CloudEntity::loadAllLevelsFromPrefs() {
    Levels& catalogue = *Levels::Instance();
    Document::array_t elements;
    // Level by level, since reloading the whole catalogue would also change the active level in the middle of play.
    for (const LevelData& level : catalogue.levels) {
        // The loop holds a reference into the catalogue, so the entry written next shows what this
        // call has just loaded.
        catalogue.loadLevelData(level.levelParams);
        elements.push_back(CloudDocumentWriter::write<LevelEntry>(level));
    }
    return listDocument(CloudLevelKeys::levelsList, elements);
}

std::string CloudEntity::loadAllCharactersFromPrefs() {
    MainCharacters::Instance()->loadDataFromPrefs();
    Document::array_t elements;
    readStuffData(MainCharacters::Instance()->characters, elements);
    return listDocument(CloudStuffKeys::charactersList, elements);
}

std::string CloudEntity::loadAllStuffFromPrefs() {
    StuffSingleton::Instance()->loadDataFromPrefs();
    Document::array_t elements;
    // All four kinds share one list, hats first and shoes last; the type member of each element
    // keeps them apart.
    for (const StuffType kind : ACCESSORY_KINDS) readStuffData(StuffSingleton::Instance()->itemsOf(kind), elements);
    return listDocument(CloudStuffKeys::stuffList, elements);
}

std::string CloudEntity::loadAllPlayerKeysFromPrefs() {
    return CloudDocumentWriter::write<PlayerKeys>(PlayerKeys{}).dump();
}

std::string CloudEntity::loadAllMultipleABTestsFromPrefs() {
    // Takes the tests active in memory, with no reload first.
    return parseABTestsToJson(ABTestSettings::activeTests);
}

std::string CloudEntity::parseABTestsToJson(const std::vector<ABTest>& tests) {
    Document::array_t elements;
    for (const ABTest& test : tests) elements.push_back(CloudDocumentWriter::write<ABTestEntry>(test));
    return listDocument(CloudABTestKeys::multipleABTests, elements);
}

void CloudEntity::saveEntityToPrefs(const Json& entity) {
    // Dogs and accessories share a reader, which tells them apart by the document's content. An
    // entity of any other type is ignored.
    const std::string type = textOf(memberOf(entity, "entityType"));
    if (type == CloudPrefsManager::BCLevelsEntityCategoryKey) saveAllLevelsToPrefs(entity);
    if (type == CloudPrefsManager::BCCharactersEntityCategoryKey) savelAllStuffToPrefs(entity);
    if (type == CloudPrefsManager::BCStuffEntityCategoryKey) savelAllStuffToPrefs(entity);
    if (type == CloudPrefsManager::BCPlayerKeysCategoryKey) savePlayerKeysToPrefs(entity);
    if (type == CloudPrefsManager::BCMultipleABTestsCategoryKey) saveMultipleABTestsToPrefs(entity);
}

void CloudEntity::saveAllLevelsToPrefs(const Json& entity) {
    // Collected first and applied later, so a failed element leaves the catalogue untouched. If a
    // level is listed twice, the later element wins.
    std::map<std::string, LevelPrefs> listed;
    for (const Json& element : elementsOf(memberOf(entity, "data"), CloudLevelKeys::levelsList)) {
        const std::optional<LevelEntry> level = CloudDocumentReader::read<LevelEntry>(element);
        if (!level) return;
        listed[level->levelParams.makeString()] = level->levelPrefs;
    }
    if (listed.empty()) return;
    // Walks the catalogue rather than the document: a listed level that the catalogue lacks is
    // ignored, and a catalogue level that is not listed keeps its progress.
    for (LevelData& level : Levels::Instance()->levels) {
        if (const auto found = listed.find(level.levelParams.makeString()); found != listed.end()) {
            level.levelPrefs = found->second;
        }
    }
    Levels::Instance()->saveLevelsDataToPrefs();
}

void CloudEntity::savelAllStuffToPrefs(const Json& entity) {
    using Keys = CloudStuffKeys;
    const Json& data = memberOf(entity, "data");
    Items items;
    // Cat stands for no type seen yet. If no element names its type, saveStuffToSingletonAndPrefs
    // changes neither catalogue.
    StuffType kind = StuffType::Cat;
    for (const Json& element :
         elementsOf(data, data.contains(Keys::charactersList) ? Keys::charactersList : Keys::stuffList)) {
        const StuffParams item = *CloudDocumentReader::read<StuffEntry, StuffParams>(element);
        // Kind and number together form the key: a hat 3 and a collar 3 can stand side by side,
        // but a second hat 3 ends the method before anything is written.
        if (!items.try_emplace({item.type, item.number}, item).second) return;
        // The last element that names its type decides for the whole document. A hat followed by a
        // character gives Character, so only dogs are updated.
        if (element.contains(Keys::type)) kind = item.type;
    }
    if (!items.empty()) saveStuffToSingletonAndPrefs(items, kind);
}

template <class Entries>
void CloudEntity::writeStuffPrefsToSingleton(Entries&& entries, const Items& items) {
    for (auto& entry : entries) {
        const auto found = items.find({entry.prefsParams.type, entry.prefsParams.number});
        if (found == items.end()) continue;
        std::string id = std::move(entry.prefsParams.id);  // the catalogue's, which no document carries
        // Replaces the whole record, so the id has to be taken out beforehand and put back
        // afterwards.
        entry.prefsParams = found->second;
        entry.prefsParams.id = std::move(id);
    }
}

void CloudEntity::saveStuffToSingletonAndPrefs(const Items& items, StuffType kind) {
    StuffSingleton& accessories = *StuffSingleton::Instance();
    MainCharacters& dogs = *MainCharacters::Instance();
    // Both are written back whole, and the store may know of purchases that they do not.
    accessories.loadDataFromPrefs();
    dogs.loadDataFromPrefs();
    if (kind == StuffType::Character) {
        writeStuffPrefsToSingleton(dogs.characters, items);
    } else if (kind != StuffType::Cat) {
        // Any accessory kind leads to all four being updated, since one document mixes them and
        // kind only reflects its last typed element.
        for (const StuffType each : ACCESSORY_KINDS) writeStuffPrefsToSingleton(accessories.itemsOf(each), items);
    }
    accessories.saveAllStuff();
    dogs.saveCharacters();
}

void CloudEntity::savePlayerKeysToPrefs(const Json& entity) {
    // The returned record is empty and can be dropped: the setters have already stored each value
    // that was present and parsed.
    CloudDocumentReader::read<PlayerKeys>(memberOf(entity, "data"));
}

void CloudEntity::saveMultipleABTestsToPrefs(const Json& entity) {
    std::vector<ABTest> tests;
    for (const Json& element : elementsOf(memberOf(entity, "data"), CloudABTestKeys::multipleABTests)) {
        tests.push_back(*CloudDocumentReader::read<ABTestEntry, ABTest>(element));
    }
    // Called for an empty list too, unlike the level and item readers, which stop when nothing was
    // listed.
    ABTestSettings::parseMultipleABTestsAfterLogin(tests);
}

}  // namespace qm
