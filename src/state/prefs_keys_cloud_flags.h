#pragma once

#include "state/stored_key.h"

namespace qm {

/// Whether the player has ever logged in with an account. It survives a logout.
class PrefsKeysCloudFlags {
public:
    static constexpr FlagKey usedLogin{"usedLogin"};
    static constexpr Getter getUsedLogin{usedLogin};
    static constexpr Setter setUsedLogin{usedLogin};
};

}  // namespace qm
