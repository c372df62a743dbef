#pragma once

#include "state/level_params.h"

namespace qm {

/// Brings the cached remote configuration into the running game. A missing or unreadable value changes nothing.
class BraincloudPrefsManager {
public:
    static void readGlobalSettingsFromPrefs();
    static void readAdSettingsFromPrefs();
    static void readRaterSettingsFromPrefs();
    static void readMultiplayerSettingsFromPrefs();
    static void readRegionSettings(const std::string& region);
    static void readAnalyticsSettingsFromPrefs();
    static void readAllCharactersData();
    static void readCharacterDataFromPrefs(int index);
    static void readLevelDataFromPrefs(const LevelParams& level);
    static void readABTestSettingsFromPrefs();
    static void readDailyBonusSettingsFromPrefs();

    static std::string getPrefsPrefixForLevel(const LevelParams& level) { return level.makeString() + '_'; }
};

}  // namespace qm
