#pragma once

#include <optional>
#include <string>

#include "platform/scene/codec.h"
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

/// Authored as its level string.
template <>
struct Codec<LevelParams> {
    static void read(const Node& node, LevelParams& level, const ReadContext& context);
    static Value toValue(const LevelParams& level) { return level.makeString(); }
    static LevelParams fromValue(const Value& value);
};

}  // namespace qm
