#pragma once

namespace qm {

/// What the record popup shows of a finished time challenge.
struct RecordData {
    int points = 0;
    int oneStarThreshold = 0;
    int twoStarThreshol = 0;
    int threeStarThreshold = 0;
    int goldAward = 0;
    // 0 for a star that is not newly earned.
    int gemAwardFirstStar = 0;
    int gemAwardSecondStar = 0;
    int gemAwardThirdStar = 0;
    int previousRecord = 0;
    int previousStars = 0;
    bool isNewRecord = false;

    // The reward on offer for sharing the result.
    bool showRewardPopup = false;
    bool rewardInGold = true;
    int rewardValue = 0;
};

}  // namespace qm
