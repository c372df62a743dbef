/*
 * Requests the backend's global properties and spreads them over the game's settings. A successful
 * answer is kept in responseJsonData and applyProperties works through it group by group: A/B
 * tests, links and campaigns first, then the settings tables, the daily bonus last. Most groups
 * load their stored values before the remote ones, which makes the stored value the fallback for a
 * property the backend does not send. Success and failure both end by leaving the "Connect" scene,
 * so the game goes on without an answer's data.
 */
#include "backend/brain_cloud_stats.h"

#include <set>

#include <nlohmann/json.hpp>

#include "analytics/brain_cloud_analytics.h"
#include "backend/ab_test_settings.h"
#include "backend/brain_cloud_connect.h"
#include "backend/brain_cloud_json_helper.h"
#include "backend/braincloud_prefs_manager.h"
#include "backend/cloud_prefs_manager.h"
#include "backend/custom_ab_test_controller.h"
#include "backend/lasting_singleton.h"
#include "backend/remote_config/setting_text.h"
#include "economy/achievements_controller.h"
#include "economy/catalogue/main_characters.h"
#include "economy/daily_bonus/daily_bonus_config.h"
#include "economy/daily_bonus/daily_bonus_controller.h"
#include "flow/levels/levels.h"
#include "platform/cloud/cloud.h"
#include "platform/core/log.h"
#include "promotion/in_house/in_house_ad_controller.h"
#include "state/global_urls.h"
#include "state/prefs_keys_backend.h"
#include "state/prefs_keys_main.h"

namespace qm {

Ref<BrainCloudStats> BrainCloudStats::Instance() {
    return lastingSingleton(instance);
}

void BrainCloudStats::onCreate() {
    // A second component destroys its own object and returns before it touches the links or the
    // shared instance.
    if (instance && instance.get() != this) return object().destroy();
    instance = this;
    object().keepAcrossScenes();
    // The links stored by an earlier run replace the built-in ones, which serve as defaults here.
    // Writing them back to GlobalURLs makes them the fallback when the properties are read later.
    more_games_ios = PrefsKeysBackend::getIOSMoreGamesLink(GlobalURLs::OTHER_GAMES_LINK);
    more_games_android = PrefsKeysBackend::getAndroidMoreGamesLink(GlobalURLs::OTHER_GAMES_LINK_GP);
    GlobalURLs::OTHER_GAMES_LINK = more_games_ios;
    GlobalURLs::OTHER_GAMES_LINK_GP = more_games_android;
}

void BrainCloudStats::ReadGlobalProperties() {
    BrainCloudAnalytics::reportReadPropertiesTry();
    cloud().readGlobalProperties(
        replyTo(this, &BrainCloudStats::PropertiesSuccess_Callback, &BrainCloudStats::PropertiesFailure_Callback));
}

void BrainCloudStats::PropertiesSuccess_Callback(const std::string& responseData) {
    BrainCloudAnalytics::reportReadPropertiesSuccess();
    logInfo("propertiess Success");
    if (const Json answer = parseJson(responseData); BrainCloudJsonHelper::JsonDataContainsKey(answer, "data")) {
        // The data must be in place before applyProperties, which takes no argument. Without
        // "data" the settings stay as they are.
        responseJsonData = std::make_shared<Json>(memberOf(answer, "data"));
        applyProperties();
    }
    BrainCloudConnect::leaveConnectScene();
}

void BrainCloudStats::PropertiesFailure_Callback(int status, int reasonCode, const std::string& responseData) {
    logInfo("propertiess FAILURE");
    BrainCloudAnalytics::reportReadPropertiesError(status, reasonCode);
    // The precision cuts the logged response to its first 300 characters, so a long error body
    // does not fill the log.
    logWarning("{:.300}", responseData);
    BrainCloudConnect::leaveConnectScene();
}

void BrainCloudStats::applyProperties() {
    // Comes first because the version bounds of the A/B tests and the name of the global settings
    // table both depend on it.
    app_version = PrefsKeysMain::getCurrentVersion(1000);

    BraincloudPrefsManager::readABTestSettingsFromPrefs();
    CustomABTestController::ApplyActiveCustomTests();
    readMultipleABtests();

    more_games_ios = getPropertyIfKeyExists("more_games_link_ios", GlobalURLs::OTHER_GAMES_LINK);
    more_games_android = getPropertyIfKeyExists("more_games_link_android", GlobalURLs::OTHER_GAMES_LINK_GP);
    setOtherGamesLinks();
    if (const auto campaigns = plainProperty("in_house_ads_active_names_" + platformName)) {
        setInHouseAdsUrls(*campaigns);
    }

    // In each pair below the order matters: read() passes a setting's present value as the
    // default, so the stored value has to be there before the remote one is looked up.
    BraincloudPrefsManager::readGlobalSettingsFromPrefs();
    readGlobalSettings();
    BraincloudPrefsManager::readAdSettingsFromPrefs();
    readAdSettings();
    BraincloudPrefsManager::readRaterSettingsFromPrefs();
    readRaterSettings();
    BraincloudPrefsManager::readMultiplayerSettingsFromPrefs();
    readMultiplayerSettings();
    BraincloudPrefsManager::readAnalyticsSettingsFromPrefs();
    readAnalyticsSettings();
    BraincloudPrefsManager::readAllCharactersData();
    readAllCharactersData();
    readLevelsSettingsIfPossible();

    CloudPrefsManager::Instance()->updateAttributesAfterReadProperties();
    AchievementsController::Instance()->UpdateWithEmailAuthenticated();

    BraincloudPrefsManager::readDailyBonusSettingsFromPrefs();
    readDailyBonusSettings();
    // Tested only after both daily bonus steps, so the check sees the values they leave behind.
    if (DailyBonusConfig::DAILY_BONUS_ENABLED) DailyBonusController::getTime();
}

void BrainCloudStats::readMultipleABtests() {
    std::vector<ABTest> tests;
    std::set<std::string> listed;
    for (const std::string& id : splitAtCommas(getPropertyIfKeyExists("ABtest_IDS_" + platformName, std::string()))) {
        // A test listed twice would be joined twice, with two variants, and the second would take the first's place
        // at the next start.
        if (!listed.insert(id).second) continue;
        // Tests that readAbTest turns down are dropped here. The list is applied even when it ends
        // up empty.
        if (ABTest test = readAbTest(id); test.id != ABTestSettings::DISABLED_TEST_ID) tests.push_back(std::move(test));
    }
    ABTestSettings::applyMultipleABTests(std::move(tests));
}

// Builds one test from its properties. For the id "T1" with a variant "A" it reads
// "T1_variantNames" and then "ABtest_T1_A_weight". A placeholder id or a test without variants
// gives a default ABTest.
ABTest BrainCloudStats::readAbTest(const std::string& id) const {
    if (id.empty() || id == "-" || id == "NONE") return {};
    std::vector<ABVariant> variants;
    for (const std::string& name : splitAtCommas(getPropertyIfKeyExists(id + "_variantNames", std::string()))) {
        // A variant without a weight property gets 1.0, so variants that all lack one weigh the
        // same.
        variants.push_back({name, getPropertyIfKeyExists(fmt::format("ABtest_{}_{}_weight", id, name), 1.0f)});
    }
    if (variants.empty()) return {};
    // Both the property and the version check must hold; a test with no "_isActive" property is
    // inactive. The variant is picked in either case.
    return {.isActive = getPropertyIfKeyExists(id + "_isActive", false) && isThisVersionInTest(id),
            .isActiveForNew = getPropertyIfKeyExists(id + "_isActiveForNew", false),
            .id = id,
            .variant = ABTestSettings::pickVariant(variants),
            .dimension = getPropertyIfKeyExists(id + "_dimensionIndex", -1)};
}

// Checks the running version and the first version against inclusive bounds, each optional. With
// only a "minVersion" of 1200, an app_version of 1200 passes and 1199 fails, while the other three
// bounds fall back to -1 or 999999.
bool BrainCloudStats::isThisVersionInTest(const std::string& id) const {
    const auto bound = [&](std::string_view name, int fallback) {
        return getPropertyIfKeyExists(fmt::format("ABtest_{}_{}_{}", id, name, platformName), fallback);
    };
    const int firstVersion = PrefsKeysMain::getFirstVersion();
    return app_version >= bound("minVersion", -1) && app_version <= bound("maxVersion", 999999) &&
           firstVersion >= bound("minFirstVersion", -1) && firstVersion <= bound("maxFirstVersion", 999999);
}

void BrainCloudStats::setOtherGamesLinks() {
    // An empty text or "-" means no link: neither the global nor the stored one is overwritten.
    const auto isLink = [](const std::string& text) { return !text.empty() && text != "-"; };
    if (isLink(more_games_android)) {
        GlobalURLs::OTHER_GAMES_LINK_GP = more_games_android;
        PrefsKeysBackend::setAndroidMoreGamesLink(more_games_android);
    }
    if (isLink(more_games_ios)) {
        GlobalURLs::OTHER_GAMES_LINK = more_games_ios;
        PrefsKeysBackend::setIOSMoreGamesLink(more_games_ios);
    }
}

void BrainCloudStats::setInHouseAdsUrls(const std::string& activeCampaigns) {
    if (activeCampaigns.empty() || activeCampaigns == "NONE" || activeCampaigns == "none") return;
    for (const std::string& name : splitAtCommas(activeCampaigns)) {
        // "summer" becomes "summer.txt", while a name that contains a dot, such as "summer.json",
        // is kept.
        inHouseAdsNames.push_back(name.find('.') == name.npos ? name + ".txt" : name);
    }
    InHouseAdController::Instance()->loadAdDataNames(inHouseAdsNames);
}

void BrainCloudStats::readGlobalSettings() {
    // The version is part of the table's key: app_version 1200 asks for "android_1200".
    read(remote_settings::global(fmt::format("{}_{}", platformName, app_version)));
}

void BrainCloudStats::readMultiplayerSettings() {
    read(remote_settings::multiplayer());
    for (const char* region : {"eu", "us", "jp", "au", "asia"}) readRegionSettings(region);
}

void BrainCloudStats::readAllCharactersData() {
    for (int index = 0; index < std::ssize(MainCharacters::Instance()->characters); ++index) readCharacterData(index);
}

void BrainCloudStats::readLevelsSettingsIfPossible() {
    // Without a Levels instance there is nothing to fill, and the level settings are skipped for
    // this read.
    if (!Levels::Instance()) return;
    for (const LevelData& level : Levels::Instance()->levels) {
        BraincloudPrefsManager::readLevelDataFromPrefs(level.levelParams);
        readLevelSettings(level.levelParams);
    }
}

// Runs one table of settings against the properties. It is const because it changes the settings
// the table refers to, not this object.
void BrainCloudStats::read(const RemoteSettings& settings) const {
    for (const RemoteSetting& setting : settings) {
        // A setting without onlyWith is read unconditionally; one whose onlyWith is false keeps
        // its present value.
        if (setting.onlyWith && !*setting.onlyWith) continue;
        // The lambda is generic because settings differ in type. It returns the property's value
        // or, if there is none, the present one, and only settings marked as cached go through the
        // caching call.
        setting.update([&](const auto& present) {
            return setting.cached ? getPropertyIfKeyExistsAndCache(setting.cacheKey, setting.property, present)
                                  : getPropertyIfKeyExists(setting.property, present);
        });
    }
}

}  // namespace qm
