/*
 * Reads the levels out of the prefab `level_catalogue` into strings of their own, so that they
 * outlive the local library.
 */
#include "support/shipped_levels.h"

#include "platform/scene/library.h"

namespace qm {

std::vector<ShippedLevel> shippedLevels() {
    Library library;
    std::vector<ShippedLevel> levels;
    for (const Node& entry : library.findPrefab("level_catalogue")->node.at("Levels").at("levels").items()) {
        levels.push_back({entry.at("levelParams").text(), entry.at("sceneName").text()});
    }
    return levels;
}

}  // namespace qm
