#pragma once

#include <optional>

namespace qm {

/// The reward for sharing a result.
class SocialRewardController {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    struct socialRewardData {
        bool RewardInGold() const { return inGold; }
        int RewardValue() const { return value; }

        bool inGold = true;
        int value = 0;
    };

    static std::optional<socialRewardData> getReward() { return {}; }
    static std::optional<socialRewardData> grantCurrentReward() { return {}; }
};

}  // namespace qm
