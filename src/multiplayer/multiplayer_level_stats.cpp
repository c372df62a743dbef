/*
 * Keeps a level's room size between its hard limits, whether the value came from the described
 * fields or was set later.
 */
#include "multiplayer/multiplayer_level_stats.h"

#include <algorithm>

#include "platform/scene/type.h"

namespace qm {

void MultiplayerLevelStats::describe(Record<MultiplayerLevelStats>& record) {
    record.field("availableInMultiplayer", &MultiplayerLevelStats::availableInMultiplayer)
        .field("randomRoomProbability", &MultiplayerLevelStats::randomRoomProbability)
        .field("pointRewardForHit", &MultiplayerLevelStats::pointRewardForHit)
        .field("pointsRequiredToGetReward", &MultiplayerLevelStats::pointsRequiredToGetReward)
        .field("maxRoomSize", &MultiplayerLevelStats::maxRoomSize)
        .field("hardMaxPlayersLimit", &MultiplayerLevelStats::hardMaxPlayersLimit)
        .field("hardMinPlayerLimit", &MultiplayerLevelStats::hardMinPlayerLimit);
}

// Clamps on reading too, since a value written straight to the field has not passed through
// setMaxRoomSize. The corrected number is stored.
int MultiplayerLevelStats::MaxRoomSize() {
    setMaxRoomSize(maxRoomSize);
    return maxRoomSize;
}

void MultiplayerLevelStats::setMaxRoomSize(int players) {
    // With limits 2 and 6, 9 becomes 6 and 1 becomes 2. Should the limits cross, the minimum wins.
    maxRoomSize = std::max(hardMinPlayerLimit, std::min(players, hardMaxPlayersLimit));
}

}  // namespace qm
