#pragma once

#include <vector>

#include "state/level_params.h"

namespace qm {

/// Chooses the levels of quick play.
class Matchmaking {
public:
    /// Those whose rooms the player may join.
    static std::vector<LevelParams> getAvailableLevels();
    /// For a new room: one of the unlocked levels, by their weights.
    static LevelParams getRandomLevel();
};

}  // namespace qm
