#pragma once

#include <string>
#include <vector>

namespace qm {

/// An entry of the catalogue of levels.
struct ShippedLevel {
    std::string name;  ///< the level string
    std::string scene;
};

/// In the catalogue's order. Needs no running game, so that tests and tools can be listed by level.
std::vector<ShippedLevel> shippedLevels();

}  // namespace qm
