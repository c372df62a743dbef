/*
 * Gathers the string constants that name the members of the cloud save's JSON. Most groups spell
 * their names out as literals, while the statistics borrow theirs from the preference key
 * catalogues. That makes one statistics string serve two purposes in `CloudStatistics`: it is the
 * key of the counter on the device and the member name on the backend. There is no code to run
 * here, and every value is fixed at compile time.
 */
#pragma once

#include <string_view>

#include "state/prefs_keys.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"

// The member names of the cloud save's documents. They are a stored format: leave their spelling alone.
namespace qm {

// These are plain `const char*`, so `==` between two of them compares addresses and not text. Turn
// one side into a `std::string` or `std::string_view` before comparing.
struct CloudLevelKeys {
    static constexpr const char* levelsList = "levelsList";
    static constexpr const char* initialized = "initialized";
    static constexpr const char* lastNewStarAchievedTCFinished = "lastNewStarAchievedTCFinished";
    static constexpr const char* lastPlayedTime = "lastPlayedTime";
    static constexpr const char* played = "played";
    // `purchased` and `unlocked` are declared again in `CloudStuffKeys` with the same spelling.
    // The two groups are independent, so a change to one does not reach the other.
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

// A JSON member name only has to be unique within its own object, so short names such as `id` can
// be repeated in another group without a clash.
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

// The names here differ from the `abtest...` names in `CloudAttributeKeys`, for example `variant`
// against `abtestVariantName`, so the two groups can't stand in for each other.
struct CloudABTestKeys {
    static constexpr const char* multipleABTests = "multipleABTests";
    static constexpr const char* dimension = "dimension";
    static constexpr const char* id = "id";
    static constexpr const char* isActive = "isActive";
    static constexpr const char* variant = "variant";
};

/// Each is the stored key of the counter that it mirrors, so it is taken from the key catalogues. The detailed ones are
/// bases, which a source or a category follows.
struct CloudStatisticsKeys {
    // Renaming a key in its catalogue also renames the backend's member, and nothing fails to
    // compile. Values stored under the old name are then no longer found, and the
    // `CloudStatistics` constructor counts an absent member as 0.
    static constexpr std::string_view launchCnt = PrefsKeysMain::launchCnt.name;
    static constexpr std::string_view rewardedFBShares = PrefsKeysMain::rewardedFBShares.name;
    static constexpr std::string_view rewardedTwitterShares = PrefsKeysMain::rewardedTwitterShares.name;
    static constexpr std::string_view successFBShares = PrefsKeysMain::successFBShares.name;
    static constexpr std::string_view successTwitterShares = PrefsKeysMain::successTwitterShares.name;
    static constexpr std::string_view totalApplicationActivations = PrefsKeysMain::totalApplicationActivations.name;
    static constexpr std::string_view totalGemsCollected = PrefsKeysMain::totalGemsCollected.name;
    static constexpr std::string_view totalGemsSpent = PrefsKeysMain::totalGemsSpent.name;
    static constexpr std::string_view totalGoldCollected = PrefsKeysMain::totalGoldCollected.name;
    static constexpr std::string_view totalGoldSpent = PrefsKeysMain::totalGoldSpent.name;
    static constexpr std::string_view totalLevelsLoaded = PrefsKeysMain::totalLevelsLoaded.name;
    static constexpr std::string_view totalScenesLoaded = PrefsKeysMain::totalScenesLoaded.name;
    // This counter, `totalTimePlayed` and `multiplayerTotalTimePlayed` are floats in
    // `CloudStatistics`, and the other plain counters are ints. The name does not carry the type,
    // so it has to be matched in the table that pairs names with fields.
    static constexpr std::string_view totalTimeApplicationActive = PrefsKeysMain::totalTimeApplicationActive.name;
    static constexpr std::string_view totalTimePlayed = PrefsKeysMain::totalTimePlayed.name;
    // The next four come from `PrefsKeys` and not from `PrefsKeysMain`.
    static constexpr std::string_view totalTimeChallengesStarted = PrefsKeys::totalTimeChallengesStarted.name;
    static constexpr std::string_view totalTimeChallengesFinished = PrefsKeys::totalTimeChallengesFinished.name;
    static constexpr std::string_view totalPointsTimeChallenge = PrefsKeys::totalPointsTimeChallenge.name;
    static constexpr std::string_view totalPointsFreePlay = PrefsKeys::totalPointsFreePlay.name;
    static constexpr std::string_view multiplayerGamesStarted = PrefsKeysMultiplayer::multiplayerGamesStarted.name;
    static constexpr std::string_view multiplayerRoundsCompleted =
        PrefsKeysMultiplayer::multiplayerRoundsCompleted.name;
    static constexpr std::string_view multiplayerRoundsStarted = PrefsKeysMultiplayer::multiplayerRoundsStarted.name;
    static constexpr std::string_view multiplayerRoundsWon = PrefsKeysMultiplayer::multiplayerRoundsWon.name;
    static constexpr std::string_view multiplayerTotalTimePlayed =
        PrefsKeysMultiplayer::multiplayerTotalTimePlayed.name;
    static constexpr std::string_view totalPointsMultiplayer = PrefsKeysMultiplayer::totalPointsMultiplayer.name;
    // The same text as `totalGoldCollected`, so on its own it names the plain total.
    // `detailedNames()` appends a source to it, which gives seven further names beside that total.
    static constexpr std::string_view totalGoldCollectedDetailed = PrefsKeysMain::totalGoldCollected.name;
    static constexpr std::string_view totalGemsCollectedDetailed = PrefsKeysMain::totalGemsCollected.name;
    // The two bases for spending are followed by a purchase category instead of a source, which
    // gives six names each.
    static constexpr std::string_view totalGoldSpentDetailed = PrefsKeysMain::totalGoldSpent.name;
    static constexpr std::string_view totalGemsSpentDetailed = PrefsKeysMain::totalGemsSpent.name;
};

// Attributes are sent and read as one document through their own requests, apart from the entities
// and the statistics.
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
