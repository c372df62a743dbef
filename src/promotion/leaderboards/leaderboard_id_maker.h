#pragma once

#include <string>

#include "flow/levels/level_params.h"

namespace qm {

/// Names the leaderboard of each level.
class LeaderboardIDMaker {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    static std::string getLeaderboardIdForLevel(const LevelParams& level) { return {}; }
};

}  // namespace qm
