#pragma once

namespace qm {

/// Applies the A/B tests that change the game itself.
class CustomABTestController {
public:
    // TODO(backend): only what the menus call is declared, and does nothing yet.
    static void ApplyActiveCustomTests() {}
};

}  // namespace qm
