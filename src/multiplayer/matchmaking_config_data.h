#pragma once

#include <string>

namespace qm {

/// The settings of matchmaking, which the remote configuration may overwrite.
class MatchmakingConfigData {
public:
    // TODO(multiplayer): the settings themselves.
    static bool GetTier1Enabled(const std::string& region) { return false; }
};

}  // namespace qm
