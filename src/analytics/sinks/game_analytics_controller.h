/*
 * Declares the static reports of the game sink, covering levels, quests, ads, currencies and
 * missions. There is no object to create and no state held here, so each call stands alone.
 */
#pragma once

#include <string>

namespace qm {

/// Builds the events of the game sink. It tests no switch: that is up to the reporters.
class GameAnalyticsController {
public:
    /// The name "NONE" clears the slot.
    static void setCustomDimension(int index, const std::string& name);

    static void reportSceneLaunched(const std::string& sceneName);
    static void reportLevelLaunched(const std::string& level);
    static void reportTimeChallenge(const std::string& level, bool started, bool achievedOneStar, int score);
    static void reportSpecialStep(const std::string& quest, const std::string& stepName, bool once, float gameplayTime);
    // Both times must be in the same unit, because one is divided by the other.
    static void reportTimeMilestone(const std::string& milestone, float gameplayTime, float multiplayerTime);
    static void reportAd(const std::string& step, const std::string& network, int displayCnt);

    static void reportResourcesReceived(const std::string& sourceCategory, const std::string& sourceName, int gold,
                                        int gems);
    // The name comes before the category here, but after it in reportResourcesReceived(). All are
    // strings, so a swap compiles and files the event under the wrong heading.
    static void reportItemBought(const std::string& itemName, const std::string& itemCategory, int gold, int gems);

    static void reportButtonShown(float gameplayTime, const std::string& missionCompletedID);
    static void reportSeenPanel(const std::string& placement, float gameplayTime,
                                const std::string& missionCompletedID);
    static void reportMissionActivated(const std::string& id, int missionsCompleted, float gameplayTime);
    static void reportMissionCompleted(const std::string& id, int missionsCompleted, float duration);
};

}  // namespace qm
