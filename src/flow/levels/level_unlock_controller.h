#pragma once

#include "state/level_params.h"

namespace qm {

/// The bookkeeping of a level bought with gems.
class LevelUnlockController {
public:
    /// The caller has taken the gems.
    static void unlockLevel(int gemCost, const LevelParams& levelToUnlock);
};

}  // namespace qm
