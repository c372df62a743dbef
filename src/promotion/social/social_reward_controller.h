#pragma once

#include <optional>

namespace qm {

/// The reward for a post on the social network: certain the first time, and ever rarer after that.
class SocialRewardController {
public:
    struct socialRewardData {
        /// Else in gems.
        bool RewardInGold() const { return rewardInGold; }
        int RewardValue() const { return rewardValue; }

        bool rewardInGold;
        int rewardValue;
    };

    /// Draws the offer for the next post, in place of the last. Offline there is none, and the last one stands.
    static std::optional<socialRewardData> getReward();
    /// Pays the standing offer, once.
    static std::optional<socialRewardData> grantCurrentReward();

private:
    static constexpr socialRewardData firstReward{false, 3};
    static constexpr socialRewardData secondReward{false, 1};
    static constexpr socialRewardData nextReward{true, 500};

    static constexpr int firstShareLevelLoadRequirement = 1;
    static constexpr float firstShareLevelLoadProbability = 1;
    static constexpr int secondShareLevelLoadRequirement = 30;
    static constexpr float secondShareLevelLoadProbability = 0.25f;
    static constexpr int nextSharesLevelLoadRequirement = 100;
    static constexpr float nextSharesLevelLoadProbability = 0.1f;

    static std::optional<socialRewardData> drawReward();

    static inline std::optional<socialRewardData> currentReward;
};

}  // namespace qm
