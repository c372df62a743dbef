#pragma once

#include <string>

namespace qm::bench {

/// The options of the command line. Each case reads those that it has a use for.
struct Options {
    int count = 2000;
};

// Each case returns its result as `key=value` pairs.

}  // namespace qm::bench
