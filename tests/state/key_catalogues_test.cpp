/*
 * Pins the keys and texts that the saved settings use in the preferences, and the rules that their
 * getters and setters follow. The settings functions are static and take no store, so a test calls
 * them and then looks at the fixture's Prefs, either whole through stored() or by loading the
 * value back. SimpleCrypt encodes the values on the way in and decodes them on the way out; some
 * tests write through it directly to plant a text of their own.
 */
#include <climits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/prefs/prefs.h"
#include "state/level_params.h"
#include "state/level_prefs.h"
#include "state/prefs_keys_analytics.h"
#include "state/prefs_keys_backend.h"
#include "state/prefs_keys_combo.h"
#include "state/prefs_keys_daily_bonus.h"
#include "state/prefs_keys_in_house_ads.h"
#include "state/prefs_keys_interactions.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"
#include "state/prefs_keys_notification.h"
#include "state/stuff_params.h"

namespace qm {
namespace {

using enum PrefsKeys::LevelType;
using enum PrefsKeys::StuffType;
using Source = PrefsKeysMain::ResourcesSource;
using Stored = std::map<std::string, std::string>;

constexpr LevelParams HOME{House, 0, 0};

class KeyCatalogues : public testing::Test {
protected:
    // Values are encoded in the store, and the same text can be encoded in several ways, so the
    // raw ones cannot be compared; each is decoded through its key.
    Stored stored() const {
        Stored values;
        for (const auto& [key, value] : store.all()) values[key] = SimpleCrypt::GetString(key);
        return values;
    }

    Prefs store;
};

TEST_F(KeyCatalogues, ComposedKeysAreTheStoredFormat) {
    PrefsKeys::saveStuffKey(Character, 5, PrefsKeys::StuffKey::Purchased, true);
    PrefsKeys::setSelectedStuff(Character, 2);
    PrefsKeys::increaseSpawnCount("gem", 3, HOME);
    PrefsKeys::setSpawnEventCount("gem", 4);
    PrefsKeys::setDoorDisplayed(HOME, {Garden, 1, 0}, true);
    // A named source counts twice, in the total and in its own key; None counts only in the total,
    // hence 105 and 100.
    PrefsKeysMain::addTotalGoldCollected(100, Source::TimeChallege);
    PrefsKeysMain::addTotalGoldCollected(5, Source::None);
    PrefsKeysCombo::setComboFinished("vases", true, HOME);
    PrefsKeysInteractions::increaseCompletedCount("bath", 2, HOME);
    PrefsKeysInHouseAds::addAdClickedCnt("ad", true);
    // The 9 that follows does not replace the 5.
    PrefsKeysInHouseAds::setHighestPriorityClickedIfPossible("game", 5);
    PrefsKeysInHouseAds::setHighestPriorityClickedIfPossible("game", 9);
    PrefsKeysAnalytics::SetTimeMilestoneReportingEnabled(true, true);
    PrefsKeysAnalytics::SetSceneReportingEnabled(false, false);
    // The last argument picks the prefix: true gives cached_x, false gives analyticsback_x, so the
    // two do not collide.
    PrefsKeysBackend::setBackendKeyFloat("x", 0.5f, true);
    PrefsKeysBackend::setBackendKeyBool("x", true, false);
    PrefsKeysBackend::setAbtestEnabled(false, "t1");
    PrefsKeysBackend::setDownloadedBundleVersion("pack", 3);
    // The key puts the second argument first: 1700 and then 2 make 17002.
    PrefsKeysBackend::setBundleUrlSource(2, 1700, "url");

    EXPECT_EQ(stored(), (Stored{
                            {"Cat_5_purchased", "1"},
                            {"selectedStuff_Cat", "2"},
                            {"spawn_count_gemlevel_House0_0", "3"},
                            {"spawn_event_gem", "4"},
                            {"doorDisplayed_level_House0_0level_House1_0", "1"},
                            {"totalGoldCollected", "105"},
                            {"totalGoldCollectedTimeChallege", "100"},
                            {"combo_vaseslevel_House0_0", "1"},
                            {"interaction_completedCnt_bathlevel_House0_0", "2"},
                            {"inHouse_adinterstitialclickedCnt", "1"},
                            {"inHouse_highestClickedPrioritygame", "5"},
                            {"corvelAnalytics_retentionReportingEnabled", "1"},
                            {"analytics_sceneReportingEnabled", "0"},
                            {"cached_x", "0.5"},
                            {"analyticsback_x", "1"},
                            {"abtestActive_t1", "0"},
                            {"abtestVariantName_t1", ""},
                            {"abtestDimension_t1", "-1"},
                            {"bundle_downloaded_version_pack1000", "3"},
                            {"bundle_urlSource17002", "url"},
                        }));
}

// The listener runs inside the setter, before the write, so reading the key there still gives the
// old value: setting quality to 3 is heard while 2 is stored.
TEST_F(KeyCatalogues, TheSettersThatTheCloudFollowsAreHeardBeforeTheyStore) {
    static std::vector<std::string> heard;
    PrefsKeysMain::changing.listen([](std::string_view key, int value) {
        heard.push_back(fmt::format("{} {} after {}", key, value, SimpleCrypt::GetString(key, "nothing")));
    });
    PrefsKeysMain::setQuality(2);
    PrefsKeysMain::setQuality(3);
    PrefsKeysMain::setFirstLaunch(false);
    PrefsKeysMain::setAdsEnabled(true);
    PrefsKeysMain::setFirstVersion(1400);
    PrefsKeysMain::setLastVersion(1500);
    PrefsKeysMain::setCurrentVersion(1600);
    PrefsKeysMain::setDefaultQuality(1);
    // These two are not announced: ElementsAre expects exactly the eight entries from the calls
    // above.
    PrefsKeysMain::setGold(5);
    PrefsKeysMain::setSoundOn(false);
    EXPECT_THAT(heard,
                testing::ElementsAre("quality 2 after nothing", "quality 3 after 2",
                                     "pierwsze_uruchomienie 0 after nothing", "riklejmWlaczone 1 after nothing",
                                     "pierwszaWersja 1400 after nothing", "poprzedniaWersjaApki 1500 after nothing",
                                     "aktualnaWersja 1600 after nothing", "defaultQuality 1 after nothing"));
    EXPECT_EQ(PrefsKeysMain::getQuality(), 3);
}

TEST_F(KeyCatalogues, EveryFieldOfALevelHasItsOwnKey) {
    const LevelParams level{Map, 1001, 2};
    // The fields are filled by position. The numbers all differ, so two swapped keys would show,
    // and the long one does not fit in 32 bits.
    const LevelPrefs progress{true, false, true, false, 63'900'000'000, 1, 2, 3, 4.5f, 5, 6, 7, 8, 9, 10, 11};
    PrefsKeys::saveLevelData(level, progress);

    Stored expected;
    // The odd suffixes are part of the format: " _stars" begins with a space, and the last four
    // begin with "level_", as in level_Map1001_2level_multiRoundsStarted.
    for (const auto& [suffix, value] : Stored{{"_initialized", "1"},
                                              {"_unlocked", "0"},
                                              {"_purchased", "1"},
                                              {"_played", "0"},
                                              {"_lastPlayed", "63900000000"},
                                              {"_record", "1"},
                                              {" _stars", "2"},
                                              {"_playedCnt", "3"},
                                              {"_totalTimePlayed", "4.5"},
                                              {"_tcStarted", "5"},
                                              {"_tcFinished", "6"},
                                              {"_lastStarsAchieved", "7"},
                                              {"level_multiRoundsStarted", "8"},
                                              {"level_multiRoundsFinished", "9"},
                                              {"level_multiRoundsWon", "10"},
                                              {"level_multiGamesStarted", "11"}}) {
        expected["level_Map1001_2" + suffix] = value;
    }
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(PrefsKeys::loadLevelData(level), progress);

    // Loading depends on this key: without it the other fifteen are ignored and the defaults come
    // back.
    store.deleteKey("level_Map1001_2_initialized");
    EXPECT_EQ(PrefsKeys::loadLevelData(level), LevelPrefs());
}

TEST_F(KeyCatalogues, LevelsAndItemsAreSeededOnce) {
    PrefsKeys::initializeLevel(HOME, false);
    PrefsKeys::initializeLevel(HOME, true);
    EXPECT_EQ(PrefsKeys::loadLevelData(HOME), LevelPrefs{.initialized = true});
    // Fewer keys than the sixteen of saveLevelData(); the fields without one load as their
    // defaults.
    EXPECT_EQ(stored().size(), 12u);

    const StuffParams hat{.type = Hat, .number = 3, .visible = true, .used = true};
    PrefsKeys::initializeStuff(hat);
    // Same type and number, so this is the same item and its unlocked flag is dropped; the hat
    // keeps what the first call stored.
    PrefsKeys::initializeStuff({.type = Hat, .number = 3, .unlocked = true});
    EXPECT_EQ(PrefsKeys::getStuffParams(Hat, 3), hat);
}

TEST_F(KeyCatalogues, LevelReferencesFallBackToTheStreet) {
    EXPECT_EQ(PrefsKeys::getLevelSelected(), (LevelParams{Map, 0, 0}));
    PrefsKeys::setLevelSelected(House, 1000, 2);
    // Only the type is overwritten, so 1000 and 2 stay. "garden" matches in spite of its case,
    // "None" is a type of its own, and the unknown "Castle" becomes Map.
    for (const auto& [name, type] : {std::pair{"garden", Garden}, {"None", None}, {"Castle", Map}}) {
        SimpleCrypt::SetString("levelSelectedType", name);
        EXPECT_EQ(PrefsKeys::getLevelSelected(), (LevelParams{type, 1000, 2}));
    }
}

TEST_F(KeyCatalogues, LevelStringsParseBack) {
    const LevelParams night{Garden, 1002, 0};
    EXPECT_EQ(night.makeString(), "Garden_1002_0");
    EXPECT_EQ(LevelParams::getLevelParamsFromString("Garden_1002_0_extra"), night);
    EXPECT_EQ(LevelParams::getLevelParamsFromString("3_4"), (LevelParams{None, 3, 4}));
    // An unknown type is refused here, where getLevelSelected() would fall back to Map.
    for (const char* bad : {"", "House", "House_1", "Castle_1_0"})
        EXPECT_FALSE(LevelParams::getLevelParamsFromString(bad));
}

TEST_F(KeyCatalogues, OnlyOneIsTrue) {
    EXPECT_TRUE(PrefsKeysMain::getFirstLaunch());
    // The argument is the default for an absent key, and only exactly 1 reads as true: 5 as the
    // default and 2 as the stored value are both false.
    EXPECT_TRUE(PrefsKeys::getTimeToUpgradeShown(1));
    EXPECT_FALSE(PrefsKeys::getTimeToUpgradeShown(5));
    SimpleCrypt::SetInt("wasTimeToUpgradeShown", 2);
    EXPECT_FALSE(PrefsKeys::getTimeToUpgradeShown(1));
}

TEST_F(KeyCatalogues, TheWalletClampsOnlyWhenSetAndNeverWrapsAround) {
    // Setting clamps -10 to 0, and addGoldPositive(-10) leaves it there. The 7 is not returned
    // because the key now exists. addGold() does not clamp: 0 - 3 stays -3.
    PrefsKeysMain::setGold(-10);
    PrefsKeysMain::addGoldPositive(-10);
    EXPECT_EQ(PrefsKeysMain::getGold(7), 0);
    PrefsKeysMain::addGold(-3);
    EXPECT_EQ(PrefsKeysMain::getGold(), -3);
    PrefsKeysMain::setGems(INT_MAX - 1);
    // INT_MAX - 1 + 5 would overflow an int, so the sum stops at INT_MAX.
    PrefsKeysMain::addGems(5);
    EXPECT_EQ(PrefsKeysMain::getGems(), INT_MAX);
}

TEST_F(KeyCatalogues, ALossEndsTheWinningStreak) {
    // Each pair starts from the streak that the one before left: 1, then 1 + 2 = 3, then the 0
    // resets it.
    for (const auto& [won, streak] : {std::pair{1, 1}, {2, 3}, {0, 0}, {1, 1}, {-1, 0}}) {
        PrefsKeysMultiplayer::addOrResetGamesWonInTheRow(won);
        EXPECT_EQ(PrefsKeysMultiplayer::getGamesWonInTheRow(), streak);
    }
}

TEST_F(KeyCatalogues, TheNotificationQuestionIsAskedOnce) {
    // The getter also writes: the first call stores 0, so the second gives false. The -1 below
    // tells a stored 0 from an absent key.
    EXPECT_TRUE(PrefsKeysNotification::getAskAboutNotifPermission());
    EXPECT_FALSE(PrefsKeysNotification::getAskAboutNotifPermission());
    EXPECT_EQ(store.getInt("ask_notif_permission_ios", -1), 0);
}

TEST_F(KeyCatalogues, TheDailyBonusSurvivesAWipe) {
    PrefsKeysDailyBonus::setDailyBonusLastDate(639'000'000'000'000'000);
    PrefsKeysDailyBonus::setDailyBonusDayInRow(4);
    PrefsKeysDailyBonus::setDailyBonusCollected(true);
    const Stored before = stored();

    // The cache has to be filled before the wipe, since savePrefsFromCache() runs when the store
    // is empty.
    PrefsKeysDailyBonus::cachePrefs();
    store.deleteAll();
    PrefsKeysDailyBonus::savePrefsFromCache();
    EXPECT_EQ(stored(), before);

    PrefsKeysDailyBonus::deletePrefs();
    EXPECT_EQ(stored(), (Stored{{"zebrolCodziennoNagrodo", "1"}}));
}

}  // namespace
}  // namespace qm
