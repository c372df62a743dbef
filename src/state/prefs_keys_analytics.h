/*
 * Stores the report switches and event counters under text keys. A switch adds a prefix for the
 * chosen sink to its name, so each sink is turned on or off alone. The named getters and setters
 * forward to the switch constants, which hold no state beyond their names. Counters skip the
 * prefix and go straight to an integer key.
 */
#pragma once

#include "state/stored_key.h"

namespace qm {

/// The player's own report switches, and the counters by which reporters know a first time.
class PrefsKeysAnalytics {
public:
    /// A report switch, of which the web sink and the engine sink (`isCorvel`) each have their own. Off when absent.
    struct Switch {
        // Only the pointer is kept, so the text must outlive the switch. The constants below use
        // string literals.
        const char* name;

        bool get(bool isCorvel) const { return FlagKey{key(isCorvel)}.get(); }
        void set(bool enabled, bool isCorvel) const { FlagKey{key(isCorvel)}.set(enabled); }
        // For socialReporting this gives "corvelAnalytics_socialReportingEnabled" for the engine
        // sink and "analytics_socialReportingEnabled" for the web sink.
        std::string key(bool isCorvel) const { return std::string(isCorvel ? corvel_prefix : prefix) + name; }
    };

    static constexpr Switch socialReporting{"socialReportingEnabled"};
    static constexpr Switch gameflowReporting{"gameflowReportingEnabled"};
    static constexpr Switch sceneReporting{"sceneReportingEnabled"};
    static constexpr Switch starsReporting{"starsReportingEnabled"};
    // Has a key of its own, so turning it on does not change starsReporting.
    static constexpr Switch starsReportingV2{"starsReportingEnabledV2"};
    // The stored name differs from the constant's. Renaming the text to match would lose the value
    // already saved.
    static constexpr Switch timeMilestoneReporting{"retentionReportingEnabled"};
    static constexpr Switch leaderboardsReporting{"leaderboardsReportingEnabled"};
    static constexpr Switch behaviourReporting{"behaviourReportingEnabled"};

    static bool GetSocialReportingEnabled(bool isCorvel) { return socialReporting.get(isCorvel); }
    static bool GetGameflowReportingEnabled(bool isCorvel) { return gameflowReporting.get(isCorvel); }
    static bool GetSceneReportingEnabled(bool isCorvel) { return sceneReporting.get(isCorvel); }
    static bool GetStarsReportingEnabled(bool isCorvel) { return starsReporting.get(isCorvel); }
    static bool GetStarsReportingEnabledV2(bool isCorvel) { return starsReportingV2.get(isCorvel); }
    static bool GetTimeMilestioneReportingEnabled(bool isCorvel) { return timeMilestoneReporting.get(isCorvel); }
    static bool GetLeaderboardsReportingEnabled(bool isCorvel) { return leaderboardsReporting.get(isCorvel); }
    static bool GetBehaviourReportingEnabled(bool isCorvel) { return behaviourReporting.get(isCorvel); }

    // In the setters `enabled` comes before `isCorvel`. Both are bool, so swapped arguments
    // compile and change the wrong switch.
    static void SetSocialReportingEnabled(bool enabled, bool isCorvel) { socialReporting.set(enabled, isCorvel); }
    static void SetGameflowReportingEnabled(bool enabled, bool isCorvel) { gameflowReporting.set(enabled, isCorvel); }
    static void SetSceneReportingEnabled(bool enabled, bool isCorvel) { sceneReporting.set(enabled, isCorvel); }
    static void SetStarsReportingEnabled(bool enabled, bool isCorvel) { starsReporting.set(enabled, isCorvel); }
    static void SetStarsReportingEnabledV2(bool enabled, bool isCorvel) { starsReportingV2.set(enabled, isCorvel); }
    static void SetTimeMilestoneReportingEnabled(bool enabled, bool isCorvel) {
        timeMilestoneReporting.set(enabled, isCorvel);
    }
    static void SetLeaderboardsReportingEnabled(bool enabled, bool isCorvel) {
        leaderboardsReporting.set(enabled, isCorvel);
    }
    static void SetBehaviourReportingEnabled(bool enabled, bool isCorvel) { behaviourReporting.set(enabled, isCorvel); }

    /// A counter is stored under the event's name itself, whichever sink it is for.
    static int getEventsReported(std::string_view eventName, bool /*isCorvel*/ = false) {
        // With no prefix, an event name equal to another key of the store, such as
        // "totalPointsFreePlay", would share its value. Event names must differ from those keys.
        return IntKey{eventName}.get();
    }
    static void setEventsReported(std::string_view eventName, int value, bool /*isCorvel*/ = false) {
        IntKey{eventName}.set(value);
    }
    /// Returns the new count.
    static int addEventsReported(std::string_view eventName, int value, bool /*isCorvel*/ = false) {
        return IntKey{eventName}.add(value);
    }

private:
    // Both prefixes are part of the stored keys: changing one makes each switch of that sink read
    // as absent, which means off.
    static constexpr const char* prefix = "analytics_";
    static constexpr const char* corvel_prefix = "corvelAnalytics_";
};

}  // namespace qm
