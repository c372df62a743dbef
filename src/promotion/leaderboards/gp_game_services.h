#pragma once

namespace qm {

/// The connection to the platform's game services.
class GPGameServices {
public:
    // TODO(promotion): only what the menus call is declared, and does nothing yet.
    static void init() {}
};

}  // namespace qm
