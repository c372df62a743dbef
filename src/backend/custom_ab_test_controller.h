#pragma once

namespace qm {

/// Applies the A/B tests that change the game itself.
class CustomABTestController {
public:
    static void ApplyActiveCustomTests();
};

}  // namespace qm
