#pragma once

#include <string>

#include "multiplayer/region_switches.h"

namespace qm {

/// The settings of matchmaking, which the remote configuration may overwrite.
class MatchmakingConfigData {
public:
    /// Whether beginners have rooms of their own.
    static inline bool tier1enabled = false;
    static bool GetTier1Enabled(const std::string& region) {
        return tier1enabledPerRegion.valueOr(region, tier1enabled);
    }
    static void SetTier1Enabled(const std::string& region, bool value) { tier1enabledPerRegion.set(region, value); }

    // A beginner stays within both limits of A, or within both of B.
    static inline int maxGamesWonTier1A = 3;
    static inline float maxCharacterPowerTier1A = 2000;
    static inline int maxGamesWonTier1B = 15;
    static inline float maxCharacterPowerTier1B = 500;

    // A tier for the strongest dogs, which the remote configuration knows and matchmaking does not use.
    static inline bool tier3enabled = false;
    static inline float minCharacterPowerTier3 = 0;
    static bool GetTier3Enabled(const std::string& region) {
        return tier3enabledPerRegion.valueOr(region, tier3enabled);
    }
    static void SetTier3Enabled(const std::string& region, bool value) { tier3enabledPerRegion.set(region, value); }

private:
    static inline RegionSwitches tier3enabledPerRegion;
    static inline RegionSwitches tier1enabledPerRegion;
};

}  // namespace qm
