#pragma once

#include <vector>

#include "backend/ab_test.h"

namespace qm {

/// The A/B tests that this player is in.
class ABTestSettings {
public:
    // TODO(backend): storing, drawing and applying tests.
    static inline std::vector<ABTest> activeTests;

    static bool getIfAnyTestIsActive() { return !activeTests.empty(); }
};

}  // namespace qm
