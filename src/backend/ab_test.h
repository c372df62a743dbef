#pragma once

#include <string>

namespace qm {

/// One A/B test as it stands for this player. The default record stands for no test.
struct ABTest {
    bool isActive = false;
    bool isActiveForNew = false;  // players who are not in it yet may join
    std::string id = "EMPTY_TEST";
    std::string variant = "inactive";
    int dimension = -1;  // the analytics dimension that reports the variant
};

/// One variant of a test, as the backend defines it.
struct ABVariant {
    std::string name;
    float weight = 1;
};

}  // namespace qm
