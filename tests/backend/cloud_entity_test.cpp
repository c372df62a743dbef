/*
 * These tests check the way between the values kept on the device and the documents of the cloud
 * save. Documents are handed to CloudEntity as if they had been downloaded, and the preferences
 * are then read to see what was taken, ignored or refused. Others go the opposite way, reading
 * what the device would send, and compute the statistics' differences from a backend's answer.
 */
#include "backend/cloud_save/cloud_entity.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/cloud_prefs_manager.h"
#include "backend/cloud_save/cloud_statistics.h"
#include "economy/catalogue/main_characters.h"
#include "state/prefs_keys_main.h"
#include "state/stuff_params.h"
#include "support/level_visit.h"
#include "support/menu_visit.h"
#include "support/sandbox.h"

namespace qm {
namespace {

// Wraps the text as an entity of the given type and hands it straight to the restore, with no
// server in between. Malformed JSON would throw here, before the restore sees it.
void restore(const char* type, const char* document) {
    CloudEntity::saveEntityToPrefs({{"entityType", type}, {"data", Json::parse(document)}});
}

int starsIn(const char* level) {
    return PrefsKeys::loadLevelData(levelNamed(level)).stars;
}

TEST(CloudRecords, TheSettersOfTheFollowedValuesReachTheCloudSave) {
    // The state below knows nothing of the cloud save: only its notice brings the manager, made on first use.
    const Sandbox game;
    // Must come before the setter, or it could not tell who made the manager.
    EXPECT_FALSE(Object::findFirst<CloudPrefsManager>());
    PrefsKeysMain::setQuality(2);
    EXPECT_TRUE(Object::findFirst<CloudPrefsManager>());
    EXPECT_EQ(PrefsKeysMain::getQuality(), 2);
}

TEST(CloudRecords, ARestoreTakesWhatItUnderstandsAndAbandonsWhatContradictsItself) {
    const Playthrough game = Playthrough::atMenu();
    markPlayed("Garden_0_0", 1);
    // Numbers and booleans may arrive as text, so "3" gives three stars. The Map entry does not
    // spoil the rest, and Garden, which is not listed, keeps its one star.
    restore(
        "levels",
        R"({"levelsList": [{"levelType": "House", "stars": "3", "played": "TRUE"}, {"levelType": "Map", "levelNumber": 77}]})");
    EXPECT_EQ(starsIn("House_0_0"), 3);
    EXPECT_EQ(starsIn("Garden_0_0"), 1);
    // A number in played makes the whole document void: House comes first in the list with 1 star,
    // yet keeps its 3.
    restore("levels", R"({"levelsList": [{"levelType": "House", "stars": 1}, {"levelType": "Garden", "played": 1}]})");
    EXPECT_EQ(starsIn("House_0_0"), 3);

    const auto ownsDog = [] { return PrefsKeys::getStuffParams(PrefsKeys::StuffType::Character, 2).purchased; };
    restore("characters", R"({"charactersList": [{"type": "Character", "number": 2, "purchased": true},
                                                 {"type": "Character", "number": 2, "purchased": true}]})");
    // Neither the dog listed twice nor the one without a type may be bought, so one check after
    // both restores covers them.
    restore("characters", R"({"charactersList": [{"number": 2, "purchased": true}]})");
    EXPECT_FALSE(ownsDog());
    restore("characters", R"({"charactersList": [{"type": "Character", "number": 2, "purchased": true}]})");
    EXPECT_TRUE(ownsDog());

    PrefsKeysMain::setGold(12);
    // Here the values are judged one by one: the unreadable gold leaves 12 in place while the gems
    // beside it are taken.
    restore("playerKeys", R"({"gold": "lots", "gems": 4})");
    EXPECT_EQ(PrefsKeysMain::getGold(), 12);
    EXPECT_EQ(PrefsKeysMain::getGems(), 4);
}

TEST(CloudRecords, ItemsGoOutWithoutIdsAndComeBackWithOrWithoutThem) {
    const Playthrough game = Playthrough::atMenu();
    const Json dogs = parseJson(CloudEntity::loadAllCharactersFromPrefs());
    const Json accessories = parseJson(CloudEntity::loadAllStuffFromPrefs());
    for (const Json* list : {&dogs["charactersList"], &accessories["stuffList"]}) {
        ASSERT_FALSE(list->empty());
        for (const Json& item : *list) EXPECT_TRUE(item.contains("id") && item["id"].is_null()) << item.dump();
    }

    const auto ownsDog = [] { return PrefsKeys::getStuffParams(PrefsKeys::StuffType::Character, 1).purchased; };
    // A copy, since the untouched list is restored again below to take the purchase back.
    Json older = dogs;
    older["charactersList"][1]["purchased"] = true;
    older["charactersList"][1]["id"] = "terrier";
    CloudEntity::saveEntityToPrefs({{"entityType", "characters"}, {"data", older}});
    EXPECT_TRUE(ownsDog()) << "a document saved with ids";
    CloudEntity::saveEntityToPrefs({{"entityType", "characters"}, {"data", dogs}});
    EXPECT_FALSE(ownsDog()) << "one saved without";
    EXPECT_EQ(MainCharacters::Instance()->characters[1].prefsParams.id, "terrier") << "the catalogue keeps its ids";
}

TEST(CloudRecords, IncrementsMakeTheBackendsValuesTheDevices) {
    const Sandbox game;
    PrefsKeysMain::setTotalGoldCollected(40);
    PrefsKeysMain::setScenesLoaded(9);
    PrefsKeysMain::setTotalTimePlayed(2.5f);
    // An increment is the device's value less the backend's: 40 - 55 = -15 and 2.5 - 1 = 1.5. A
    // value missing on either side counts as zero, which gives 9 - 0 for the scenes and 0 - 6 for
    // the gems.
    const Json backend = {{"totalGoldCollected", 55}, {"totalTimePlayed", 1}, {"totalGemsSpentLevel", 6}};
    const Json increments = parseJson(CloudStatistics().getIncrementValues(backend));
    EXPECT_EQ(increments["totalGoldCollected"], -15);
    EXPECT_EQ(increments["totalScenessLoaded"], 9);
    EXPECT_EQ(increments["totalTimePlayed"], 1.5);
    EXPECT_EQ(increments["totalGemsSpentLevel"], -6);

    CloudStatistics::saveStatsFromCloudToPrefs(backend);
    EXPECT_EQ(PrefsKeysMain::getTotalGemsSpentDetailed(PrefsKeysMain::PurchaseCategory::Level), 6);
    // The backend sent no count of scenes, so the device's own 9 stays.
    EXPECT_EQ(PrefsKeysMain::getScenesLoaded(), 9);
}

}  // namespace
}  // namespace qm
