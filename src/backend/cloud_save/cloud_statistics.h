#pragma once

#include <memory>
#include <vector>

#include "platform/cloud/wire/json.h"

namespace qm {

/// The lifetime counters as the backend keeps them: named numbers, which it only ever adds to.
struct CloudStatistics {
    CloudStatistics() = default;
    /// What is absent from the backend's map, or does not parse, is 0.
    explicit CloudStatistics(const Json& backend);

    void initEmptyDetailedStats();
    void loadFromCurrentPrefs();
    std::string toJson() const;
    /// The document that makes the backend's values equal to the device's.
    std::string getIncrementValues(const Json& backend);

    /// Both leave alone what is absent or does not parse.
    static void saveStatsFromCloudToPrefs(const Json& backend);
    static void saveDetailedStatsToPrefs(const Json& backend);

    int launchCnt = 0;
    int rewardedFBShares = 0;
    int rewardedTwitterShares = 0;
    int successFBShares = 0;
    int successTwitterShares = 0;
    int totalApplicationActivations = 0;
    int totalGemsCollected = 0;
    int totalGemsSpent = 0;
    int totalGoldCollected = 0;
    int totalGoldSpent = 0;
    int totalLevelsLoaded = 0;
    int totalScenesLoaded = 0;
    float totalTimeApplicationActive = 0;
    float totalTimePlayed = 0;
    int totalTimeChallengesStarted = 0;
    int totalTimeChallengesFinished = 0;
    int totalPointsTimeChallenge = 0;
    int totalPointsFreePlay = 0;
    int multiplayerGamesStarted = 0;
    int multiplayerRoundsCompleted = 0;
    int multiplayerRoundsStarted = 0;
    int multiplayerRoundsWon = 0;
    float multiplayerTotalTimePlayed = 0;
    int totalPointsMultiplayer = 0;
    /// Gold and gems by source and by purchase, in the order of the document.
    std::vector<std::pair<std::string, int>> detailedStats;
    /// The increments computed last.
    std::shared_ptr<CloudStatistics> cloudStatsIncrementValues;

private:
    void readDetailedStats(const Json& backend);
    void setIncrementValuesForDetailedStats(const CloudStatistics& backend, CloudStatistics& increments) const;
};

}  // namespace qm
