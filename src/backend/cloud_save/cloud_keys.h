#pragma once

// The member names of the cloud save's documents. They are a stored format: leave their spelling alone.
namespace qm {

struct CloudLevelKeys {
    static constexpr const char* levelsList = "levelsList";
    static constexpr const char* initialized = "initialized";
    static constexpr const char* lastNewStarAchievedTCFinished = "lastNewStarAchievedTCFinished";
    static constexpr const char* lastPlayedTime = "lastPlayedTime";
    static constexpr const char* played = "played";
    static constexpr const char* purchased = "purchased";
    static constexpr const char* record = "record";
    static constexpr const char* stars = "stars";
    static constexpr const char* timeChallengesFinished = "timeChallengesFinished";
    static constexpr const char* timeChallengesStarted = "timeChallengesStarted";
    static constexpr const char* timesPlayed = "timesPlayed";
    static constexpr const char* totalTime = "totalTime";
    static constexpr const char* unlocked = "unlocked";
    static constexpr const char* levelType = "levelType";
    static constexpr const char* levelNumber = "levelNumber";
    static constexpr const char* levelPartNumber = "levelPartNumber";
};

struct CloudStuffKeys {
    static constexpr const char* charactersList = "charactersList";
    static constexpr const char* stuffList = "stuffList";
    static constexpr const char* id = "id";
    static constexpr const char* number = "number";
    static constexpr const char* purchased = "purchased";
    static constexpr const char* type = "type";
    static constexpr const char* unlocked = "unlocked";
    static constexpr const char* used = "used";
    static constexpr const char* visible = "visible";
};

struct CloudABTestKeys {
    static constexpr const char* multipleABTests = "multipleABTests";
    static constexpr const char* dimension = "dimension";
    static constexpr const char* id = "id";
    static constexpr const char* isActive = "isActive";
    static constexpr const char* variant = "variant";
};

/// Each is also the stored key of the counter that it mirrors.
struct CloudStatisticsKeys {
    static constexpr const char* launchCnt = "launch_cnt";
    static constexpr const char* rewardedFBShares = "rewardedFBShares";
    static constexpr const char* rewardedTwitterShares = "rewardedTwitterShares";
    static constexpr const char* successFBShares = "successFBShares";
    static constexpr const char* successTwitterShares = "successTwitterShares";
    static constexpr const char* totalApplicationActivations = "totalAppActivated";
    static constexpr const char* totalGemsCollected = "totalGemsCollected";
    static constexpr const char* totalGemsSpent = "totalGemsSpent";
    static constexpr const char* totalGoldCollected = "totalGoldCollected";
    static constexpr const char* totalGoldSpent = "totalGoldSpent";
    static constexpr const char* totalLevelsLoaded = "totalLevelsLoaded";
    static constexpr const char* totalScenesLoaded = "totalScenessLoaded";
    static constexpr const char* totalTimeApplicationActive = "totalTimeAppActive";
    static constexpr const char* totalTimePlayed = "totalTimePlayed";
    static constexpr const char* totalTimeChallengesStarted = "totalTimeChallengesStarted";
    static constexpr const char* totalTimeChallengesFinished = "totalTimeChallengesFinished";
    static constexpr const char* totalPointsTimeChallenge = "totalPointsTimeChallenge";
    static constexpr const char* totalPointsFreePlay = "totalPointsFreePlay";
    static constexpr const char* multiplayerGamesStarted = "multiplayerGamesStarted";
    static constexpr const char* multiplayerRoundsCompleted = "multiplayerRoundsCompleted";
    static constexpr const char* multiplayerRoundsStarted = "multiplayerRoundsStarted";
    static constexpr const char* multiplayerRoundsWon = "multiplayerRoundsWon";
    static constexpr const char* multiplayerTotalTimePlayed = "multiplayerTotalTimePlayed";
    static constexpr const char* totalPointsMultiplayer = "totalPointsMultiplayer";
    static constexpr const char* totalGoldCollectedDetailed = "totalGoldCollected";
    static constexpr const char* totalGemsCollectedDetailed = "totalGemsCollected";
    static constexpr const char* totalGoldSpentDetailed = "totalGoldSpent";
    static constexpr const char* totalGemsSpentDetailed = "totalGemsSpent";
};

struct CloudAttributeKeys {
    static constexpr const char* firstLaunch = "firstLaunch";
    static constexpr const char* lastVersion = "lastVersion";
    static constexpr const char* currentVersion = "currentVersion";
    static constexpr const char* firstVersion = "firstVersion";
    static constexpr const char* adsEnabled = "adsEnabled";
    static constexpr const char* quality = "quality";
    static constexpr const char* defaultQuality = "defaultQuality";
    static constexpr const char* abtestVariantName = "abtestVariantName";
    static constexpr const char* abtestActive = "abtestActive";
    static constexpr const char* abtestID = "abtestID";
    static constexpr const char* abtestDimension = "abtestDimension";
    static constexpr const char* lastPhotonRegion = "lastPhotonRegion";
    static constexpr const char* registrationOS = "registrationOS";
    static constexpr const char* currentOS = "currentOS";
};

}  // namespace qm
