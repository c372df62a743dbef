#include "backend/cloud_save/cloud_entity.h"

#include <nlohmann/json.hpp>

#include "backend/ab_test_settings.h"
#include "backend/brain_cloud_json_helper.h"
#include "backend/cloud_prefs_manager.h"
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

template <class T>
void read(const Json& object, const char* name, T& field) {
    field = readMember<T>(object, name).value_or(T{});
}

template <class Enum>
void readName(const Json& object, const char* name, Enum& field) {
    field = parseEnum<Enum>(readMember<std::string>(object, name).value_or("")).value_or(Enum{});
}

std::string listDocument(const char* name, const Document::array_t& elements) {
    return Document{{name, elements}}.dump(-1, ' ', false, Document::error_handler_t::replace);
}

Document describeLevel(const LevelData& level) {
    using Keys = CloudLevelKeys;
    const LevelPrefs& progress = level.levelPrefs;
    return {{Keys::initialized, progress.initialized},
            {Keys::lastNewStarAchievedTCFinished, progress.lastNewStarAchievedTCFinished},
            {Keys::lastPlayedTime, progress.lastPlayedTime},
            {Keys::played, progress.played},
            {Keys::purchased, progress.purchased},
            {Keys::record, progress.record},
            {Keys::stars, progress.stars},
            {Keys::timeChallengesFinished, progress.timeChallengesFinished},
            {Keys::timeChallengesStarted, progress.timeChallengesStarted},
            {Keys::timesPlayed, progress.timesPlayed},
            {Keys::totalTime, progress.totalTime},
            {Keys::unlocked, progress.unlocked},
            {Keys::levelType, enumName(level.levelParams.type)},
            {Keys::levelNumber, level.levelParams.number},
            {Keys::levelPartNumber, level.levelParams.partNumber}};
}

/// Nothing when one of its switches is there, but is no boolean.
std::optional<LevelPrefs> readProgress(const Json& element) {
    using Keys = CloudLevelKeys;
    LevelPrefs progress;
    const std::pair<const char*, bool&> switches[] = {{Keys::initialized, progress.initialized},
                                                      {Keys::played, progress.played},
                                                      {Keys::purchased, progress.purchased},
                                                      {Keys::unlocked, progress.unlocked}};
    for (const auto& [name, field] : switches) {
        if (element.contains(name) && !readMember<bool>(element, name)) return std::nullopt;
        read(element, name, field);
    }
    read(element, Keys::lastNewStarAchievedTCFinished, progress.lastNewStarAchievedTCFinished);
    read(element, Keys::lastPlayedTime, progress.lastPlayedTime);
    read(element, Keys::record, progress.record);
    read(element, Keys::stars, progress.stars);
    read(element, Keys::timeChallengesFinished, progress.timeChallengesFinished);
    read(element, Keys::timeChallengesStarted, progress.timeChallengesStarted);
    read(element, Keys::timesPlayed, progress.timesPlayed);
    read(element, Keys::totalTime, progress.totalTime);
    return progress;
}

std::string readLevelString(const Json& element) {
    LevelParams level;
    readName(element, CloudLevelKeys::levelType, level.type);
    read(element, CloudLevelKeys::levelNumber, level.number);
    read(element, CloudLevelKeys::levelPartNumber, level.partNumber);
    return level.makeString();
}

template <class Entries>
void readStuffData(const Entries& entries, Document::array_t& elements) {
    using Keys = CloudStuffKeys;
    for (const auto& entry : entries) {
        const StuffParams& item = entry.prefsParams;
        // The document tells the item by its kind and number: the stored state it comes from has no id.
        elements.push_back({{Keys::id, Document()},
                            {Keys::number, item.number},
                            {Keys::purchased, item.purchased},
                            {Keys::type, enumName(item.type)},
                            {Keys::unlocked, item.unlocked},
                            {Keys::used, item.used},
                            {Keys::visible, item.visible}});
    }
}

StuffParams readItem(const Json& element) {
    using Keys = CloudStuffKeys;
    StuffParams item;
    readName(element, Keys::type, item.type);
    read(element, Keys::number, item.number);
    read(element, Keys::visible, item.visible);
    read(element, Keys::unlocked, item.unlocked);
    read(element, Keys::purchased, item.purchased);
    read(element, Keys::used, item.used);
    return item;
}

}  // namespace

std::string CloudEntity::loadAllLevelsFromPrefs() {
    Levels& catalogue = *Levels::Instance();
    Document::array_t elements;
    // Level by level, since reloading the whole catalogue would also change the active level in the middle of play.
    for (const LevelData& level : catalogue.levels) {
        catalogue.loadLevelData(level.levelParams);
        elements.push_back(describeLevel(level));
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
    for (const StuffType kind : ACCESSORY_KINDS) readStuffData(StuffSingleton::Instance()->itemsOf(kind), elements);
    return listDocument(CloudStuffKeys::stuffList, elements);
}

std::string CloudEntity::loadAllPlayerKeysFromPrefs() {
    const Document document = {{unlockAllLevels, PrefsKeysMain::getUnlockAllLevels()},
                               {gold, PrefsKeysMain::getGold()},
                               {gems, PrefsKeysMain::getGems()},
                               {lastMilestoneAchieved, PrefsKeysMain::getTimeMilestone()}};
    return document.dump();
}

std::string CloudEntity::loadAllMultipleABTestsFromPrefs() {
    return parseABTestsToJson(ABTestSettings::activeTests);
}

std::string CloudEntity::parseABTestsToJson(const std::vector<ABTest>& tests) {
    using Keys = CloudABTestKeys;
    Document::array_t elements;
    for (const ABTest& test : tests) {
        elements.push_back({{Keys::dimension, test.dimension},
                            {Keys::id, test.id},
                            {Keys::isActive, test.isActive},
                            {Keys::variant, test.variant}});
    }
    return listDocument(Keys::multipleABTests, elements);
}

void CloudEntity::saveEntityToPrefs(const Json& entity) {
    const std::string type = textOf(memberOf(entity, "entityType"));
    if (type == CloudPrefsManager::BCLevelsEntityCategoryKey) saveAllLevelsToPrefs(entity);
    if (type == CloudPrefsManager::BCCharactersEntityCategoryKey) savelAllStuffToPrefs(entity);
    if (type == CloudPrefsManager::BCStuffEntityCategoryKey) savelAllStuffToPrefs(entity);
    if (type == CloudPrefsManager::BCPlayerKeysCategoryKey) savePlayerKeysToPrefs(entity);
    if (type == CloudPrefsManager::BCMultipleABTestsCategoryKey) saveMultipleABTestsToPrefs(entity);
}

void CloudEntity::saveAllLevelsToPrefs(const Json& entity) {
    std::map<std::string, LevelPrefs> listed;
    for (const Json& element : elementsOf(memberOf(entity, "data"), CloudLevelKeys::levelsList)) {
        const std::optional<LevelPrefs> progress = readProgress(element);
        if (!progress) return;
        listed[readLevelString(element)] = *progress;
    }
    if (listed.empty()) return;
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
    StuffType kind = StuffType::Cat;
    for (const Json& element :
         elementsOf(data, data.contains(Keys::charactersList) ? Keys::charactersList : Keys::stuffList)) {
        const StuffParams item = readItem(element);
        if (!items.try_emplace({item.type, item.number}, item).second) return;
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
        for (const StuffType each : ACCESSORY_KINDS) writeStuffPrefsToSingleton(accessories.itemsOf(each), items);
    }
    accessories.saveAllStuff();
    dogs.saveCharacters();
}

void CloudEntity::savePlayerKeysToPrefs(const Json& entity) {
    const Json& data = memberOf(entity, "data");
    if (const auto value = readMember<bool>(data, unlockAllLevels)) PrefsKeysMain::setUnlockAllLevels(*value);
    if (const auto value = readMember<int>(data, gold)) PrefsKeysMain::setGold(*value);
    if (const auto value = readMember<int>(data, gems)) PrefsKeysMain::setGems(*value);
    if (const auto value = readMember<int>(data, lastMilestoneAchieved)) PrefsKeysMain::setTimeMilestone(*value);
}

void CloudEntity::saveMultipleABTestsToPrefs(const Json& entity) {
    using Keys = CloudABTestKeys;
    std::vector<ABTest> tests;
    for (const Json& element : elementsOf(memberOf(entity, "data"), Keys::multipleABTests)) {
        ABTest& test = tests.emplace_back();
        if (element.contains(Keys::dimension)) read(element, Keys::dimension, test.dimension);
        read(element, Keys::isActive, test.isActive);
        test.id = readMember<std::string>(element, Keys::id).value_or(test.id);
        test.variant = readMember<std::string>(element, Keys::variant).value_or(test.variant);
    }
    ABTestSettings::parseMultipleABTestsAfterLogin(tests);
}

}  // namespace qm
