/*
 * Ties named remote settings to the places in the game where their values live. The helpers at the
 * top wrap a getter and a setter, or a plain variable, into a RemoteSetting, and the functions
 * below return one list for each family. Building a list changes nothing: a value moves only when
 * update or set is called on an entry. The entries point at the live objects instead of holding
 * copies, so a list must not outlive the characters or levels it was made for. Entries are applied
 * in list order, which matters where one switch governs another.
 */
#include "backend/remote_config/remote_settings.h"

#include "analytics/analytics_settings.h"
#include "backend/braincloud_prefs_manager.h"
#include "economy/catalogue/main_characters.h"
#include "economy/daily_bonus/daily_bonus_config.h"
#include "flow/levels/levels.h"
#include "multiplayer/matchmaking_config_data.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/multiplayer_game_rewards.h"
#include "multiplayer/network_region_manager.h"
#include "platform/core/enum_names.h"
#include "platform/realtime/wire/room_types.h"
#include "promotion/adverts/ad_settings.h"
#include "promotion/rater_controller.h"
#include "state/config_data.h"

namespace qm::remote_settings {
namespace {

// The getter's return type, without reference or const, decides which alternative of Value the
// setting uses. It has to be exactly int, float, bool or std::string, or the std::get below will
// not compile.
template <class Get, class Set>
RemoteSetting accessors(const std::string& name, Get get, Set set) {
    using T = std::decay_t<decltype(get())>;
    // The one name serves as both property and cache key. The setter unpacks exactly the type that
    // the getter returns, so a Value holding another type throws: a float setting must be given
    // 2.0f, not 2.
    return {name, name, get, [set](const RemoteSetting::Value& value) { set(std::get<T>(value)); }};
}

template <class Owner, class Get, class Set>
RemoteSetting accessors(const std::string& name, Owner& owner, Get get, Set set) {
    // bind_front stores the owner's address and not a copy, so the setter reaches the live object,
    // which has to stay where it is while the setting is in use.
    return accessors(name, std::bind_front(get, &owner), std::bind_front(set, &owner));
}

// For a setting without a setter of its own: what arrives is assigned as it is, with no clamping
// on the way.
template <class T>
RemoteSetting variable(const std::string& name, T& setting) {
    // Both lambdas capture the variable by reference, so get reads the value at the time of the
    // call and not the one from when the list was built.
    const auto get = [&setting] { return setting; };
    return accessors(name, get, [&setting](const T& value) { setting = value; });
}

// Takes the setting by value, so that it can be wrapped around another helper's result inside a
// list. An uncached value counts for this run only.
RemoteSetting uncached(RemoteSetting setting) {
    setting.cached = false;
    return setting;
}

RemoteSetting onlyWith(const bool& enabled, RemoteSetting setting) {
    // Keeps the switch's address, so its state can be read when the setting is applied and not
    // now. A temporary would leave a dangling pointer: pass a variable that outlives the setting.
    setting.onlyWith = &enabled;
    return setting;
}

}  // namespace

RemoteSettings global(const std::string& build) {
    const auto perBuild = [&](RemoteSetting setting) {
        // Only the property gets the suffix: with build "android_2000" it becomes
        // "global_USE_CLOUD_LOGIN_android_2000", while the cache key stays
        // "global_USE_CLOUD_LOGIN". The cache can therefore be read with the default empty build.
        setting.property += '_' + build;
        return setting;
    };
    return {
        variable("global_GEM_PROBABILITY_MULTIPLIER", ConfigData::GEM_PROBABILITY_MULTIPLIER),
        variable("global_GOLD_PROBABILITY_MULTIPLIER", ConfigData::GOLD_PROBABILITY_MULTIPLIER),
        perBuild(variable("global_MULTIPLAYER_ENABLED", ConfigData::MULTIPLAYER_ENABLED)),
        perBuild(variable("global_USE_CLOUD_LOGIN", ConfigData::USE_CLOUD_LOGIN)),
        variable("global_GLOBAL_POINTS_MULTIPLIER", ConfigData::GLOBAL_POINTS_MULTIPLIER),
        variable("global_LOCAL_NOTIFICATION_ENABLED", ConfigData::LOCAL_NOTIFICATION_ENABLED),
        variable("global_SKIP_CUSTOMIZATION_FIRST_LAUNCH", ConfigData::SKIP_CUSTOMIZATION_FIRST_LAUNCH),
    };
}

RemoteSettings adverts() {
    // The thresholds come in one set for each of two platforms, and both sets are listed whatever
    // the game runs on. The last three entries are uncached, so a new run uses their authored
    // values until the backend answers.
    return {
        variable("ads_threshold_start_first_inter_IOS", AdSettings::threshold_start_first_inter_IOS),
        variable("ads_threshold_start_next_inter_IOS", AdSettings::threshold_start_next_inter_IOS),
        variable("ads_threshold_normal_inter_IOS", AdSettings::threshold_normal_inter_IOS),
        variable("ads_threshold_start_first_video_IOS", AdSettings::threshold_start_first_video_IOS),
        variable("ads_threshold_start_next_video_IOS", AdSettings::threshold_start_next_video_IOS),
        variable("ads_threshold_normal_video_IOS", AdSettings::threshold_normal_video_IOS),
        variable("ads_threshold_start_first_inter_android", AdSettings::threshold_start_first_inter_android),
        variable("ads_threshold_start_next_inter_android", AdSettings::threshold_start_next_inter_android),
        variable("ads_threshold_normal_inter_android", AdSettings::threshold_normal_inter_android),
        variable("ads_threshold_start_first_video_android", AdSettings::threshold_start_first_video_android),
        variable("ads_threshold_start_next_video_android", AdSettings::threshold_start_next_video_android),
        variable("ads_threshold_normal_video_android", AdSettings::threshold_normal_video_android),
        uncached(variable("ads_hard_admob_ads", AdSettings::hard_admob_ads)),
        uncached(variable("ads_min_level_count", AdSettings::min_level_count)),
        uncached(variable("ads_min_gameplay_time", AdSettings::min_gameplay_time)),
    };
}

RemoteSettings rater() {
    return {
        variable("rater_requiredLevelLoadsFirstTime", RaterController::requiredLevelLoadsFirstTime),
        variable("rater_requiredLevelLoadsNextTime", RaterController::requiredLevelLoadsNextTime),
        variable("rater_maxAskCount", RaterController::maxAskCount),
        variable("rater_recordRequired", RaterController::recordRequired),
        variable("rater_starsRequired", RaterController::starsRequired),
        variable("rater_showRaterInMenu", RaterController::showRaterInMenu),
        variable("rater_requiredMultiRoundsFirstTime", RaterController::requiredMultiRoundsFirstTime),
        variable("rater_requiredMultiWinsFirstTime", RaterController::requiredMultiWinsFirstTime),
        variable("rater_requiredMultiRoundsNextTime", RaterController::requiredMultiRoundsNextTime),
        variable("rater_requiredMultiWinsNextTime", RaterController::requiredMultiWinsNextTime),
    };
}

RemoteSettings multiplayer() {
    using Config = MultiplayerConfigData;
    // Entries with a set function go through it, so that the rules kept there hold for remote
    // values too; the others are written directly. modifyRegions stands before regionFlag because
    // the flag counts only while that switch is on, and the switch has to have its new value by
    // then.
    RemoteSettings settings = {
        accessors("multiplayer_sendRate", Config::SendRate, Config::setSendRate),
        variable("multiplayer_versionsForceingUpdate", Config::versionsForceingUpdate),
        variable("multiplayer_autokickForPing", Config::autokickForPing),
        accessors("multiplayer_minPingToKick", Config::MinPingToKick, Config::setMinPingToKick),
        accessors("multiplayer_minPingAvgFactor", Config::MinPingAvgFactor, Config::setMinPingAvgFactor),
        accessors("multiplayer_minTimeToKick", Config::MinTimeToKick, Config::setMinTimeToKick),
        variable("multiplayer_goldPerPlayer", MultiplayerGameRewards::goldPerPlayer),
        variable("multiplayer_goldPerGem", MultiplayerGameRewards::goldPerGem),
        variable("multiplayer_gemsProbability", MultiplayerGameRewards::gemsProbability),
        variable("multiplayer_minPlayersForGems", MultiplayerGameRewards::minPlayersForGems),
        variable("multiplayer_tier1enabled", MatchmakingConfigData::tier1enabled),
        variable("multiplayer_tier3enabled", MatchmakingConfigData::tier3enabled),
        variable("multiplayer_maxGamesWonTier1A", MatchmakingConfigData::maxGamesWonTier1A),
        variable("multiplayer_maxCharacterPowerTier1A", MatchmakingConfigData::maxCharacterPowerTier1A),
        variable("multiplayer_maxGamesWonTier1B", MatchmakingConfigData::maxGamesWonTier1B),
        variable("multiplayer_maxCharacterPowerTier1B", MatchmakingConfigData::maxCharacterPowerTier1B),
        variable("multiplayer_minCharacterPowerTier3", MatchmakingConfigData::minCharacterPowerTier3),
        variable("multiplayer_privateGamesEnabled", Config::privateGamesEnabled),
        variable("multiplayer_freePlayEnabled", Config::freePlayEnabled),
        variable("multiplayer_customGamesEnabled", Config::customGamesEnabled),
        variable("multiplayer_modifyRegions", Config::modifyRegions),
        onlyWith(Config::modifyRegions, accessors("multiplayer_regionFlag", NetworkRegionManager::GetAvailableRegions,
                                                  NetworkRegionManager::SetAvailableRegions)),
        variable("multiplayer_canConnectToLockedLevels", Config::CanConnectToLockedLevels),
        accessors("multiplayer_roundTime", Config::RoundTime, Config::setRoundTime),
        variable("multiplayer_idleTimeToKick", Config::idleTimeToKick),
    };
    // Where each region's rooms are, as "HOST:PORT"; empty, or absent at the first start, for the game's own server.
    for (const std::string_view code : ENUM_NAMES<RegionCode>) {
        // A name without a region flag gets no entry, so no server is looked up for it.
        if (NetworkRegionManager::GetRegionFlagFromString(code) == 0) continue;
        // For a code "eu" this makes "rooms_server_eu". The code is bound as a view and not
        // copied, so the setting relies on the table of enum names staying in memory.
        settings.push_back(accessors(fmt::format("rooms_server_{}", code),
                                     std::bind_front(NetworkRegionManager::GetRoomsServer, code),
                                     std::bind_front(NetworkRegionManager::SetRoomsServer, code)));
    }
    return settings;
}

RemoteSettings region(const std::string& code) {
    using Config = MultiplayerConfigData;
    const auto regional = [&](std::string_view name, auto get, auto set) {
        // The name comes before the code: "tier1enabled" for "eu" gives
        // "multiplayer_tier1enabled_eu". bind_front copies the code as the first argument of
        // getter and setter, so the settings stay valid after the caller's string is gone.
        return uncached(accessors(fmt::format("multiplayer_{}_{}", name, code), std::bind_front(get, code),
                                  std::bind_front(set, code)));
    };
    return {
        regional("canConnectToLockedLevels", Config::GetCanConnectToLockedLevels, Config::SetCanConnectToLockedLevels),
        regional("tier1enabled", MatchmakingConfigData::GetTier1Enabled, MatchmakingConfigData::SetTier1Enabled),
        regional("tier3enabled", MatchmakingConfigData::GetTier3Enabled, MatchmakingConfigData::SetTier3Enabled),
        regional("customGamesEnabled", Config::GetCustomGamesEnabled, Config::SetCustomGamesEnabled),
        regional("freePlayEnabled", Config::GetFreePlayEnabled, Config::SetFreePlayEnabled),
        regional("privateGamesEnabled", Config::GetPrivateGamesEnabled, Config::SetPrivateGamesEnabled),
    };
}

RemoteSettings analytics() {
    // The texts are both the property names and the cache keys, so changing one also loses touch
    // with the value that was cached under the old name.
    return {
        variable("ANALYTICS_REPORTING_ENABLED", AnalyticsSettings::REPORTING_ENABLED),
        variable("ANALYTICS_REPORT_BRAINCLOUD", AnalyticsSettings::REPORT_BRAINCLOUD),
        variable("ANALYTICS_REPORT_STARS", AnalyticsSettings::REPORT_STARS),
        variable("ANALYTICS_REPORT_SCENES", AnalyticsSettings::REPORT_SCENES),
        variable("ANALYTICS_REPORT_SOCIAL", AnalyticsSettings::REPORT_SOCIAL),
        variable("ANALYTICS_REPORT_GAMEFLOW", AnalyticsSettings::REPORT_GAMEFLOW),
        variable("ANALYTICS_REPORT_BUNDLE", AnalyticsSettings::REPORT_BUNDLE),
        variable("ANALYTICS_REPORT_SCORE", AnalyticsSettings::REPORT_SCORE),
        variable("ANALYTICS_REPORT_BUY", AnalyticsSettings::REPORT_BUY),
        variable("ANALYTICS_REPORT_INTERACTIONS", AnalyticsSettings::REPORT_INTERACTIONS),
        variable("ANALYTICS_REPORT_ADS", AnalyticsSettings::REPORT_ADS),
        variable("ANALYTICS_REPORT_TIME_MILESTONE", AnalyticsSettings::REPORT_TIME_MILESTONE),
        variable("ANALYTICS_REPORT_RATER", AnalyticsSettings::REPORT_RATER),
        variable("ANALYTICS_REPORT_PHOTON", AnalyticsSettings::REPORT_PHOTON),
        variable("ANALYTICS_REPORT_MULTIPLAYER", AnalyticsSettings::REPORT_MULTIPLAYER),
        variable("ANALYTICS_REPORT_MULTIPLAYER_REGIONS", AnalyticsSettings::REPORT_MULTIPLAYER_REGIONS),
        variable("ANALYTICS_REPORT_MULTIPLAYER_DETAILS", AnalyticsSettings::REPORT_MULTIPLAYER_DETAILS),
        variable("ANALYTICS_REPORT_MULTIPLAYER_LEVELS", AnalyticsSettings::REPORT_MULTIPLAYER_LEVELS),
        variable("ANALYTICS_REPORT_MULTIPLAYER_ERROS", AnalyticsSettings::REPORT_MULTIPLAYER_ERRORS),
        variable("ANALYTICS_REPORT_BRAINCLOUD_NEXT_ATTEMPTS", AnalyticsSettings::REPORT_BRAINCLOUD_NEXT_ATTEMPTS),
        variable("ANALYTICS_REPORT_BRAINCLOUD_ERRORS", AnalyticsSettings::REPORT_BRAINCLOUD_ERRORS),
        variable("ANALYTICS_REPORT_UPGRADE_AND_NIGHTMODE", AnalyticsSettings::REPORT_UPGRADE_AND_NIGHTMODE),
        variable("ANALYTICS_REPORT_ACHIEVEMENTS", AnalyticsSettings::REPORT_ACHIEVEMENTS),
        variable("ANALYTICS_REPORT_RESOURCES_PARTIAL", AnalyticsSettings::REPORT_RESOURCES_PARTIAL),
        variable("ANALYTICS_REPORT_RESOURCES_GAMEPLAY", AnalyticsSettings::REPORT_RESOURCES_GAMEPLAY),
    };
}

RemoteSettings dog(int index) {
    using Walk = WalkingStatsSerializable;
    using Attack = AttackPlayerStatsSerial;
    // A reference into the catalogue, not a copy: the setters below change the dog that the game
    // uses. The index must lie within the list.
    CharacterData& data = MainCharacters::Instance()->characters.at(index);
    // Named after the character's own number and not its index: number 3 at index 0 gives
    // "character3_gold". Reordering the catalogue therefore leaves the names alone.
    const std::string prefix = fmt::format("character{}_", data.prefsParams.number);
    // The entries are bound to three objects, since speeds live in stats and attack values in
    // attackStats. Both are dereferenced here, so a character must have them before its list is
    // built.
    return {
        accessors(prefix + "gold", data, &CharacterData::Gold, &CharacterData::setGold),
        accessors(prefix + "gems", data, &CharacterData::Gems, &CharacterData::setGems),
        accessors(prefix + "mass", data, &CharacterData::Mass, &CharacterData::setMass),
        accessors(prefix + "RUN_SPEED", *data.stats, &Walk::_RUN_SPEED, &Walk::set_RUN_SPEED),
        accessors(prefix + "ACCELERATION", *data.stats, &Walk::_ACCELERATION, &Walk::set_ACCELERATION),
        accessors(prefix + "JUMP_SPEED", *data.stats, &Walk::_JUMP_SPEED, &Walk::set_JUMP_SPEED),
        accessors(prefix + "ROTATE_SPEED", *data.stats, &Walk::_ROTATE_SPEED, &Walk::set_ROTATE_SPEED),
        accessors(prefix + "range", *data.attackStats, &Attack::Range, &Attack::setRange),
        accessors(prefix + "force", *data.attackStats, &Attack::Force, &Attack::setForce),
        accessors(prefix + "attackSphereRadius", *data.attackStats, &Attack::AttackSphereRadius,
                  &Attack::setAttackSphereRadius),
        accessors(prefix + "playAttackSound", *data.attackStats, &Attack::PlayAttackSound, &Attack::setPlayAttackSound),
    };
}

RemoteSettings level(const LevelParams& key) {
    // Checked first, so that getLevelData is only asked for a level that has an index; the empty
    // list lets callers loop without a special case.
    if (Levels::Instance()->getLevelIndex(key) < 0) return {};
    LevelData& data = Levels::Instance()->getLevelData(key);
    MultiplayerLevelStats& online = data.multiplayerParams;
    const std::string prefix = BraincloudPrefsManager::getPrefsPrefixForLevel(key);
    // The last five entries write to the level's multiplayer part, the others to the level itself.
    // Only maxRoomSize goes through a setter; the rest are assigned directly.
    return {
        variable(prefix + "pointMultiplier", data.pointMultiplier),
        variable(prefix + "pointsForOneGold", data.pointsForOneGold),
        variable(prefix + "gemsOneStar", data.gemsOneStar),
        variable(prefix + "gemsTwoStar", data.gemsTwoStar),
        variable(prefix + "gemsThreeStar", data.gemsThreeStar),
        variable(prefix + "pointsOneStar", data.pointsOneStar),
        variable(prefix + "pointsTwoStar", data.pointsTwoStar),
        variable(prefix + "pointsThreeStar", data.pointsThreeStar),
        variable(prefix + "gold", data.gold),
        variable(prefix + "gems", data.gems),
        variable(prefix + "displayName", data.displayName),
        variable(prefix + "availableInMultiplayer", online.availableInMultiplayer),
        variable(prefix + "randomRoomProbability", online.randomRoomProbability),
        variable(prefix + "pointRewardForHit", online.pointRewardForHit),
        variable(prefix + "pointsRequiredToGetReward", online.pointsRequiredToGetReward),
        accessors(prefix + "maxRoomSize", online, &MultiplayerLevelStats::MaxRoomSize,
                  &MultiplayerLevelStats::setMaxRoomSize),
    };
}

RemoteSettings dailyBonus() {
    // These names carry no family prefix, and as they also serve as cache keys, a setting
    // elsewhere must not reuse them.
    return {
        variable("DAILY_BONUS_ENABLED", DailyBonusConfig::DAILY_BONUS_ENABLED),
        variable("BASE_GEMS_REWARD", DailyBonusConfig::BASE_GEMS_REWARD),
        variable("BASE_GOLD_REWARD", DailyBonusConfig::BASE_GOLD_REWARD),
        variable("GOLD_PER_DAY", DailyBonusConfig::GOLD_PER_DAY),
    };
}

}  // namespace qm::remote_settings
