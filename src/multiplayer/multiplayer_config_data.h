#pragma once

#include <algorithm>
#include <string>

#include "multiplayer/region_switches.h"

namespace qm {

/// The settings of multiplayer. The remote configuration may overwrite them, through the setters where there are some.
class MultiplayerConfigData {
public:
    /// Only players with the same version meet.
    static inline std::string Version = "TEST 2.2.2";
    static inline float ReconnectDelay = 2;

    static constexpr int minSendRate = 5;
    static constexpr int maxSendRate = 60;
    /// Stream updates a second.
    static int SendRate() { return sendRate; }
    static void setSendRate(int value) { sendRate = std::clamp(value, minSendRate, maxSendRate); }

    static constexpr float minRoundTime = 60;
    static constexpr float maxRoundTime = 120;
    static float RoundTime() { return roundTime; }
    static void setRoundTime(float seconds) { roundTime = std::clamp(seconds, minRoundTime, maxRoundTime); }

    // Removing a player whose connection is much slower than the others'.

    static inline bool autokickForPing = true;

    static constexpr int minMinPingToKick = 100;
    /// The lowest limit, in milliseconds.
    static int MinPingToKick() { return minPingToKick; }
    static void setMinPingToKick(int value) { minPingToKick = std::max(minMinPingToKick, value); }

    static constexpr float minMinPingAvgFactor = 2.5f;
    /// The limit as a multiple of the other players' mean ping.
    static float MinPingAvgFactor() { return minPingAvgFactor; }
    static void setMinPingAvgFactor(float value) { minPingAvgFactor = std::max(minMinPingAvgFactor, value); }

    static constexpr float minMinTimeToKick = 3;
    static float MinTimeToKick() { return minTimeToKick; }
    static void setMinTimeToKick(float seconds) { minTimeToKick = std::max(minMinTimeToKick, seconds); }

    static constexpr float minTimeCalculatingAvgPing = 2;
    static constexpr float maxTimeCalculatingAvgPing = 60;
    /// The seconds over which the player's own ping is averaged.
    static float TimeCalculatingAvgPing() { return timeCalculatingAvgPing; }
    static void setTimeCalculatingAvgPing(float seconds) {
        timeCalculatingAvgPing = std::clamp(seconds, minTimeCalculatingAvgPing, maxTimeCalculatingAvgPing);
    }

    /// Below 0.1 there is no idle tracker.
    static inline float idleTimeToKick = 100;
    /// The remote configuration may replace the enabled regions.
    static inline bool modifyRegions = false;
    /// The app versions that must update before they play online.
    static inline std::string versionsForceingUpdate;

    // Switches that a region may override.

    /// Quick play may join rooms of levels that the player has not unlocked.
    static inline bool CanConnectToLockedLevels = false;
    static inline bool privateGamesEnabled = false;
    static inline bool freePlayEnabled = false;
    static inline bool customGamesEnabled = true;

    static bool GetCanConnectToLockedLevels(const std::string& region) {
        return canConnectToLockedLevelsPerRegion.valueOr(region, CanConnectToLockedLevels);
    }
    static bool GetPrivateGamesEnabled(const std::string& region) {
        return privateGamesEnabledPerRegion.valueOr(region, privateGamesEnabled);
    }
    static bool GetFreePlayEnabled(const std::string& region) {
        return freePlayEnabledPerRegion.valueOr(region, freePlayEnabled);
    }
    static bool GetCustomGamesEnabled(const std::string& region) {
        return customGamesEnabledPerRegion.valueOr(region, customGamesEnabled);
    }
    static void SetCanConnectToLockedLevels(const std::string& region, bool value) {
        canConnectToLockedLevelsPerRegion.set(region, value);
    }
    static void SetPrivateGamesEnabled(const std::string& region, bool value) {
        privateGamesEnabledPerRegion.set(region, value);
    }
    static void SetFreePlayEnabled(const std::string& region, bool value) {
        freePlayEnabledPerRegion.set(region, value);
    }
    static void SetCustomGamesEnabled(const std::string& region, bool value) {
        customGamesEnabledPerRegion.set(region, value);
    }

private:
    static inline int sendRate = 15;
    static inline float roundTime = 90;
    static inline int minPingToKick = 1000;
    static inline float minPingAvgFactor = 2.75f;
    static inline float minTimeToKick = 10;
    static inline float timeCalculatingAvgPing = 4;

    static inline RegionSwitches canConnectToLockedLevelsPerRegion;
    static inline RegionSwitches privateGamesEnabledPerRegion;
    static inline RegionSwitches freePlayEnabledPerRegion;
    static inline RegionSwitches customGamesEnabledPerRegion;
};

}  // namespace qm
