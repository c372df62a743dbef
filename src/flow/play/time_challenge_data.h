#pragma once

#include "platform/core/math.h"

namespace qm {

/// The result of one time challenge.
struct TimeChallengeData {
    int gemsForStars() const {
        return saturatingAdd(saturatingAdd(gemsReceived1Star, gemsReceived2Star), gemsReceived3Star);
    }
    /// Whether this challenge is the first to reach that star, from 1 to 3.
    bool isNewStar(int star) const { return previousStarsReceived < star && starsReceived >= star; }

    // As they were at the start.
    int startGold = 0;
    int startGems = 0;
    int previousRecord = 0;
    int previousStarsReceived = 0;

    // Picked up on the way.
    int collectedGold = 0;
    int collectedGems = 0;

    int score = 0;
    int starsReceived = 0;
    bool recordAchieved = false;
    int goldReceivedForStars = 0;
    int gemsReceived1Star = 0;
    int gemsReceived2Star = 0;
    int gemsReceived3Star = 0;
};

}  // namespace qm
