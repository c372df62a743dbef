#pragma once

#include "flow/levels/level_params.h"
#include "flow/levels/level_prefs.h"

namespace qm {

/// The definition of one level, with its progress.
struct LevelData {
    // TODO(flow): the rest of the definition.
    LevelParams levelParams;
    LevelPrefs levelPrefs;
};

}  // namespace qm
