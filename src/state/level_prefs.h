#pragma once

#include <cstdint>

namespace qm {

/// The stored progress of one level.
struct LevelPrefs {
    bool initialized = false;
    bool unlocked = false;
    bool purchased = false;
    bool played = false;
    std::int64_t lastPlayedTime = 0;  // whole seconds of local time since the start of year 1
    int record = 0;
    int stars = 0;
    int timesPlayed = 0;
    float totalTime = 0;  // seconds of game time
    int timeChallengesStarted = 0;
    int timeChallengesFinished = 0;
    int lastNewStarAchievedTCFinished = 0;  // timeChallengesFinished when a new star was last reached
    int roundsStartedMultiplayer = 0;
    int roundsFinishedMultiplayer = 0;
    int roundsWonMultiplayer = 0;
    int gamesStartedMultiplayer = 0;

    bool operator==(const LevelPrefs&) const = default;
};

}  // namespace qm
