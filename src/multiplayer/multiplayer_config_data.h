#pragma once

#include <string>

namespace qm {

/// The settings of multiplayer, which the remote configuration may overwrite.
class MultiplayerConfigData {
public:
    // TODO(multiplayer): the settings themselves.
    static bool GetCustomGamesEnabled(const std::string& region) { return true; }
};

}  // namespace qm
