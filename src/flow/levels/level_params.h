#pragma once

#include <optional>
#include <string>

#include "state/prefs_keys.h"

namespace qm {

/// The key of a level.
struct LevelParams {
    PrefsKeys::LevelType type = PrefsKeys::LevelType::None;
    int number = 0;  // 1000 and above is a night level
    int partNumber = 0;

    /// The level string, as in "House_0_0".
    std::string makeString() const;
    /// A text that names no family has the type None. Nothing when its two numbers do not parse.
    static std::optional<LevelParams> getLevelParamsFromString(std::string levelString);

    bool operator==(const LevelParams&) const = default;
};

}  // namespace qm
