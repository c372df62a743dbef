#pragma once

#include <array>

#include "economy/wallet/reward_data.h"

namespace qm {

/// What each place of a round earns. The remote configuration may overwrite the four single numbers.
class MultiplayerGameRewards {
public:
    /// Each place's share of the pot.
    static constexpr std::array<float, 6> rewards{0.5f, 0.3f, 0.2f, 0.1f, 0.1f, 0.1f};
    /// With fewer than three players: the winner's share, and anybody else's.
    static constexpr std::array<float, 2> huRewards{0.7f, 0.3f};

    static inline int goldPerPlayer = 250;
    static inline float goldPerGem = 225;
    static inline float gemsProbability = 0.2f;
    static inline int minPlayersForGems = 4;

    /// Draws whether a round pays its best places in gems.
    static bool checkIfAwardGems();
    /// Places count from 1. Gold or gems, never both.
    static RewardData getRewardForPlace(int place, int playerCnt, int minPoints, int points, bool isGem);
    static RewardData getRewardForPlace(int place, int playerCnt, int minPoints, int points) {
        return getRewardForPlace(place, playerCnt, minPoints, points, checkIfAwardGems());
    }
};

}  // namespace qm
