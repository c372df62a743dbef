/*
 * Declares the component that requests the global properties once per ReadGlobalProperties call
 * and applies the answer. The reply comes in through the success or failure callback, and success
 * leads to the private readers. Most of those only choose a table from remote_settings and pass it
 * to read(), so a new group of settings needs a table, a reader and a call in applyProperties.
 */
#pragma once

#include "backend/ab_test.h"
#include "backend/remote_config/brain_cloud_data_receiver.h"
#include "backend/remote_config/remote_settings.h"

namespace qm {

/// Reads the backend's global properties into the game's settings, and caches them for the next start.
class BrainCloudStats : public BrainCloudDataReceiver {
public:
    /// A named number.
    struct Stat {
        std::string m_statName;
        int m_statValue = 0;
    };

    static Ref<BrainCloudStats> Instance();

    void ReadGlobalProperties();
    void PropertiesSuccess_Callback(const std::string& responseData);
    void PropertiesFailure_Callback(int status, int reasonCode, const std::string& responseData);

    /// The campaign files to load. Every read appends to it.
    std::vector<std::string> inHouseAdsNames;

private:
    void onCreate() override;

    void applyProperties();
    void readMultipleABtests();
    ABTest readAbTest(const std::string& id) const;
    bool isThisVersionInTest(const std::string& id) const;
    void setOtherGamesLinks();
    void setInHouseAdsUrls(const std::string& activeCampaigns);

    void readGlobalSettings();
    void readAdSettings() { read(remote_settings::adverts()); }
    void readRaterSettings() { read(remote_settings::rater()); }
    void readMultiplayerSettings();
    void readRegionSettings(const std::string& region) { read(remote_settings::region(region)); }
    void readAnalyticsSettings() { read(remote_settings::analytics()); }
    void readAllCharactersData();
    void readCharacterData(int index) { read(remote_settings::dog(index)); }
    void readLevelsSettingsIfPossible();
    void readLevelSettings(const LevelParams& level) { read(remote_settings::level(level)); }
    void readDailyBonusSettings() { read(remote_settings::dailyBonus()); }
    void read(const RemoteSettings& settings) const;

    static inline Ref<BrainCloudStats> instance;
    std::string more_games_ios;
    std::string more_games_android;
    // Stays 0 until applyProperties sets it, so whatever depends on the version has to run after
    // that.
    int app_version = 0;
    // Becomes part of property names, as in "ABtest_IDS_android" or
    // "in_house_ads_active_names_android", so changing it changes which properties are found.
    const std::string platformName = "android";
};

}  // namespace qm
