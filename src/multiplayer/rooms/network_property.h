#pragma once

#include <optional>

#include "state/level_params.h"

namespace qm {

/// The keys of a room's properties.
class NetworkProperty {
public:
    static constexpr const char* LEVEL = "C0";           ///< the level string
    static constexpr const char* TIME_CHALLENGE = "C1";  ///< 1 for rounds, 0 for a free run
    static constexpr const char* TIER = "C2";
    static constexpr const char* PRIVATE = "C3";  ///< 1 keeps quick play out

    /// Empty outside a room.
    static std::string roomLevelString();
    /// Nothing when the room names no level of the catalogue.
    static std::optional<LevelParams> roomLevel();
    static bool roomPlaysRounds();
};

}  // namespace qm
