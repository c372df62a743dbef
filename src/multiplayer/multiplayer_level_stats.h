#pragma once

#include "platform/scene/object.h"

namespace qm {

/// How a level is played online.
struct MultiplayerLevelStats {
    static void describe(Record<MultiplayerLevelStats>& record);

    /// Both of these bring `maxRoomSize` within the hard limits.
    int MaxRoomSize();
    void setMaxRoomSize(int players);
    int HardMinPlayersLimit() const { return hardMinPlayerLimit; }

    bool availableInMultiplayer = true;
    float randomRoomProbability = 1;  ///< its weight when quick play picks a level
    int pointRewardForHit = 100;      ///< for hitting another player's dog
    int pointsRequiredToGetReward = 1000;
    int maxRoomSize = 6;
    int hardMaxPlayersLimit = 6;
    int hardMinPlayerLimit = 2;
};

}  // namespace qm
