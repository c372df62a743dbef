#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/price.h"
#include "platform/scene/prefab.h"
#include "state/stuff_params.h"

namespace qm {

/// An accessory in the catalogue.
struct StuffData {
    static void describe(Record<StuffData>& record);

    Price price() const { return Price::of(gold, gems); }

    std::string displayName;  ///< shown as it stands
    qm::Prefab Prefab;
    /// The point of each piece that goes on its grip; the origin where none is given. Shoes have four: front left,
    /// front right, back left, back right.
    std::vector<Vec3> CenterPoint;
    Vec3 Rotation{0};  ///< of a worn piece
    int gold = 0;
    int gems = 0;
    StuffParams prefsParams;
};

}  // namespace qm
