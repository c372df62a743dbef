#pragma once

#include "state/prefs_keys.h"

namespace qm {

/// How popups abbreviate a level: the icon of its family and its ordinal in it. It holds the last answer.
class UnlockLevelHelper_QUILL {
public:
    /// A night level counts as its day level. An unknown one leaves the last answer as it is.
    static void updateLevelData(PrefsKeys::LevelType type, int number, int part);

    static inline bool levelIconHouse = true;
    static inline bool levelIconGarden = false;
    static inline bool levelIconFloor1 = false;
    static inline bool levelIconFloor2 = false;
    static inline int levelNumber = 0;
};

}  // namespace qm
