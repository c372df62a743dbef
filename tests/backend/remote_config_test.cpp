/*
 * Properties set on a test server must reach the game's settings, and most of them must still hold
 * in a later run without a network. An online run reads and caches them, and an offline run on the
 * same data folder starts from that cache. The same properties describe A/B tests, whose variants
 * can override a plain property. Further tests cover how a variant is drawn, kept and dropped, and
 * what damaged or unsuitable values do. Settings are static, which is why runs that must not see
 * each other's values are kept separate.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_settings.h"
#include "backend/ab_test_settings.h"
#include "backend/brain_cloud_stats.h"
#include "backend/braincloud_prefs_manager.h"
#include "character/stats/character_clamped_data.h"
#include "economy/catalogue/main_characters.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/network_region_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/services/device.h"
#include "promotion/adverts/ad_settings.h"
#include "promotion/rater_controller.h"
#include "state/config_data.h"
#include "state/global_urls.h"
#include "state/prefs_keys_backend.h"
#include "state/prefs_keys_main.h"
#include "support/account_visit.h"
#include "support/level_visit.h"
#include "support/separate_run.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using Properties = std::map<std::string, std::string>;

// Gives the properties of a running test with the given variants. insert() leaves existing keys
// alone, so whatever the caller passes wins: with {"T_isActiveForNew", "0"} given, the "1" below
// is not used.
Properties withTest(const std::string& id, const std::string& variants, Properties properties = {}) {
    properties.insert({{"ABtest_IDS_android", id},
                       {id + "_isActive", "1"},
                       {id + "_isActiveForNew", "1"},
                       {id + "_dimensionIndex", "1"},
                       {id + "_variantNames", variants}});
    return properties;
}

class RemoteConfig : public testing::Test {
protected:
    Playthrough online() { return Playthrough::atMenu({.dataFolder = data.path(), .network = server.network()}); }
    // Shares the data folder with online() but names no network, so what it knows of the server's
    // properties comes from an earlier run.
    Playthrough offline() { return Playthrough::atMenu({.dataFolder = data.path()}); }
    // Changes the properties under a running game and waits until they are read; without settling,
    // the checks would see the old settings.
    void reread(Playthrough& game, const Properties& properties) {
        server.setProperties(properties);
        BrainCloudStats::Instance()->ReadGlobalProperties();
        settle(game);
    }

    TestBackend server;
    TemporaryFolder data;
};

TEST_F(RemoteConfig, ChangesADogsSpeedAndForcesAnUpdateAlsoOfflineAfterARelaunch) {
    server.setProperties({{"character0_RUN_SPEED", "9999"}, {"multiplayer_versionsForceingUpdate", "1119,20001"}});
    // The online run has to come first, because it fills the cache that the offline one reads.
    for (const bool isOnline : {true, false}) {
        separateRun([&] {
            Playthrough game = isOnline ? online() : offline();
            game.click("Multiplayer").click("ForceUpdate/Refuse").wait(1s);
            EXPECT_FALSE(game.shows("ForceUpdate"));
            // Refusing closes the question only for that time. The single link expected below also
            // shows that the refusal opened none.
            game.click("Multiplayer").click("ForceUpdate/Accept");
            EXPECT_THAT(device().openedLinks(), testing::ElementsAre(GlobalURLs::ANDROID_GAME_LINK));

            PrefsKeysMain::setFirstLaunch(false);
            Levels::Instance()->loadLevel(levelNamed("House_0_0"), true, false);
            // The 9999 sent is far beyond the limit, so the dog gets the highest speed allowed.
            EXPECT_EQ(game.waitForPlay().dog().getInChildren<WalkingStats>()->data->RUN_SPEED,
                      CharacterClampedData::maxRunSpeed);
        });
    }
}

TEST_F(RemoteConfig, TheHardVariantRaisesTheStarsUnlessALevelHasItsOwnValue) {
    // With a weight of 0 for easy, the draw can only give hard. Garden's own value for three stars
    // takes the place of the variant's, while its other two still come from hard.
    server.setProperties(
        withTest("DIFFICULTY001", "easy,hard",
                 {{"ABtest_DIFFICULTY001_easy_weight", "0"}, {"Garden_0_0_pointsThreeStar", "19000"}}));
    for (const bool isOnline : {true, false}) {
        separateRun([&] {
            const Playthrough game = isOnline ? online() : offline();
            const LevelData& garden = Levels::Instance()->getLevelData(levelNamed("Garden_0_0"));
            EXPECT_EQ(std::tuple(garden.pointsOneStar, garden.pointsTwoStar, garden.pointsThreeStar),
                      std::tuple(6000, 12000, 19000));
        });
    }
}

TEST_F(RemoteConfig, EachPropertyReachesItsOwnSettingAndBadOnesChangeNothing) {
    // Good and bad values are mixed on purpose. "2" and "false" are not taken as switches and
    // "many" not as a number, so those settings keep false, true and 1; the round time and the
    // list of regions also stay as they were.
    server.setProperties({{"ads_threshold_normal_inter_android", "99.5"},
                          {"global_MULTIPLAYER_ENABLED_android_2000", "0"},
                          {"global_USE_CLOUD_LOGIN", "0"},
                          {"ANALYTICS_REPORT_MULTIPLAYER_ERROS", "2"},
                          {"ANALYTICS_REPORT_STARS", "false"},
                          {"rater_starsRequired", "many"},
                          {"multiplayer_roundTime", "5"},
                          {"multiplayer_regionFlag", "jp"},
                          {"multiplayer_freePlayEnabled_us", "1"},
                          {"more_games_link_android", "https://dogs.example/more"}});
    for (const bool isOnline : {true, false}) {
        separateRun([&] {
            const Playthrough game = isOnline ? online() : offline();
            EXPECT_EQ(AdSettings::threshold_normal_inter_android, 99.5f);
            // Its neighbour's property was sent, not its own, so it keeps 45.
            EXPECT_EQ(AdSettings::threshold_normal_video_android, 45);
            EXPECT_FALSE(ConfigData::MULTIPLAYER_ENABLED);
            EXPECT_FALSE(game.shows("Multiplayer"));
            EXPECT_TRUE(ConfigData::USE_CLOUD_LOGIN) << "it only counts with a platform and a version";
            EXPECT_FALSE(AnalyticsSettings::REPORT_MULTIPLAYER_ERRORS);
            EXPECT_TRUE(AnalyticsSettings::REPORT_STARS);
            EXPECT_EQ(RaterController::starsRequired, 1);
            EXPECT_EQ(MultiplayerConfigData::RoundTime(), 60);
            EXPECT_EQ(NetworkRegionManager::GetAvailableRegions(), "eu,us,asia,jp,au");
            EXPECT_EQ(MultiplayerConfigData::GetFreePlayEnabled("us"), isOnline) << "regions' switches are not cached";
            EXPECT_FALSE(MultiplayerConfigData::GetFreePlayEnabled("eu"));
            EXPECT_EQ(GlobalURLs::OTHER_GAMES_LINK_GP, "https://dogs.example/more");
        });
    }
}

TEST_F(RemoteConfig, AVariantsPropertyWinsAndOnlyItsTextsAreNotCached) {
    // B is the only variant, so the draw is certain. Its 5 beats the plain 3 and is cached under
    // the plain name, without the prefix.
    server.setProperties(withTest("T", "B",
                                  {{"rater_maxAskCount", "3"},
                                   {"B_rater_maxAskCount", "5"},
                                   {"rater_starsRequired", "7"},
                                   {"B_rater_starsRequired", "letters"},
                                   {"B_House_0_0_displayName", "Kennel"}}));
    const Playthrough game = online();
    EXPECT_EQ(RaterController::maxAskCount, 5);
    EXPECT_EQ(PrefsKeysBackend::getBackendKeyInt("rater_maxAskCount", 0, true), 5);
    // The variant's property wins even when it cannot be read: the plain 7 is not used instead,
    // and the setting stays at 1.
    EXPECT_EQ(RaterController::starsRequired, 1);
    EXPECT_EQ(Levels::Instance()->levels[0].displayName, "Kennel");
    EXPECT_FALSE(prefs().hasKey("cached_rater_starsRequired") || prefs().hasKey("cached_House_0_0_displayName"));
}

TEST_F(RemoteConfig, ATestKeepsItsVariantWhileItRunsForThisVersion) {
    server.setProperties(withTest("T", "A", {{"T_isActiveForNew", "0"}}));
    Playthrough game = online();
    // The steps build on each other in one game, which runs as version 2000. A minimum of 2001
    // keeps it out, and a maximum of 2000 lets it in with A. Closed to newcomers, the test still
    // keeps A although only B is listed now. A maximum of 1999 ends it, and A is forgotten, so the
    // next step draws B.
    const std::pair<Properties, const char*> steps[] = {
        {withTest("T", "A", {{"T_isActiveForNew", "0"}}), ""},
        {withTest("T", ""), ""},
        {withTest("T", "A", {{"ABtest_T_minFirstVersion_android", "2001"}}), ""},
        {withTest("T", "A", {{"ABtest_T_maxVersion_android", "2000"}}), "A"},
        {withTest("T", "B", {{"T_isActiveForNew", "0"}}), "A"},
        {withTest("T", "B", {{"ABtest_T_maxVersion_android", "1999"}}), ""},
        {withTest("T", "B"), "B"},
        {{}, ""},
    };
    for (const auto& [properties, variant] : steps) {
        reread(game, properties);
        const std::vector<ABTest>& tests = ABTestSettings::activeTests;
        EXPECT_EQ(tests.empty() ? "" : tests[0].variant, variant) << testing::PrintToString(properties);
        EXPECT_LE(tests.size(), 1u);
    }
}

TEST_F(RemoteConfig, ATestListedTwiceIsJoinedOnceAndKeepsItsVariant) {
    Properties properties = withTest("T", "A,B");
    // Replaces the single id that withTest() put there.
    properties["ABtest_IDS_android"] = "T,T";
    server.setProperties(properties);
    Playthrough game = online();
    // A fresh draw could give the same variant by chance, so several readings make a change more
    // likely to show.
    for (int reading = 0; reading < 4; ++reading) {
        ASSERT_EQ(ABTestSettings::activeTests.size(), 1u) << reading;
        const std::string variant = ABTestSettings::activeTests[0].variant;
        ABTestSettings::readActiveAbtestList();  // as the next start does
        // Reading the stored list must replace the tests in memory, not add to them.
        ASSERT_EQ(ABTestSettings::activeTests.size(), 1u) << reading;
        EXPECT_EQ(ABTestSettings::activeTests[0].variant, variant) << reading;
        reread(game, properties);
    }
}

TEST(ABTests, VariantsAreDrawnByWeight) {
    int heavy = 0;
    for (int draw = 0; draw < 4000; ++draw)
        heavy += ABTestSettings::pickVariant({{"light", 1}, {"heavy", 3}}) == "heavy";
    // The weights 1 and 3 give heavy three draws in four, 3000 of 4000. The standard deviation is
    // about 27, so a margin of 100 is rarely exceeded by chance.
    EXPECT_NEAR(heavy, 3000, 100);
    EXPECT_EQ(ABTestSettings::pickVariant({{"never", 0}}), "");
}

TEST(CachedSettings, AnUnreadableValueKeepsTheSetting) {
    const Sandbox game;
    MultiplayerConfigData::versionsForceingUpdate = "12";
    // Written straight into the preferences, past the functions that write the cache, so these
    // values lack the form in which it is read. Even the setting that is itself a text refuses its
    // value and keeps "12".
    prefs().setString("cached_multiplayer_idleTimeToKick", "damaged");
    prefs().setString("cached_multiplayer_autokickForPing", "damaged");
    prefs().setString("cached_multiplayer_versionsForceingUpdate", "damaged");
    BraincloudPrefsManager::readMultiplayerSettingsFromPrefs();
    EXPECT_EQ(MultiplayerConfigData::idleTimeToKick, 100);
    EXPECT_TRUE(MultiplayerConfigData::autokickForPing);
    EXPECT_EQ(MultiplayerConfigData::versionsForceingUpdate, "12");

    // Written the proper way, the value can be read, and now it does replace the "12".
    PrefsKeysBackend::setBackendKeyString("multiplayer_versionsForceingUpdate", "", true);
    BraincloudPrefsManager::readMultiplayerSettingsFromPrefs();
    EXPECT_EQ(MultiplayerConfigData::versionsForceingUpdate, "");
}

}  // namespace
}  // namespace qm
