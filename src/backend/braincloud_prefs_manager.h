#pragma once

#include "flow/levels/level_params.h"

namespace qm {

/// Brings the cached remote configuration into the running game.
class BraincloudPrefsManager {
public:
    // TODO(backend): only what the menus call is declared, and does nothing yet.
    static void readAnalyticsSettingsFromPrefs() {}
    static void readAdSettingsFromPrefs() {}
    static void readGlobalSettingsFromPrefs() {}
    static void readRaterSettingsFromPrefs() {}
    static void readMultiplayerSettingsFromPrefs() {}
    static void readAllCharactersData() {}
    static void readABTestSettingsFromPrefs() {}
    static void readLevelDataFromPrefs(const LevelParams& level) {}
};

}  // namespace qm
