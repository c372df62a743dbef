#pragma once

#include <vector>

#include "platform/physics/detail/bullet.h"

namespace qm {

/// A place where two shapes, A and B, touch or are about to.
struct PatchPoint {
    btVector3 onB;
    btVector3 towardsA;
    btScalar distance;
};

/// The few points that a manifold can hold, chosen so that they carry the weight and stay the same while the two lie
/// still. `anyFixedDirection` must turn with the shape that lies on the other.
std::vector<PatchPoint> reducePatch(std::vector<PatchPoint> candidates, const btVector3& anyFixedDirection);

/// Replaces the points of a manifold. The solver starts from the last step's impulses, so each of these goes to the
/// nearest new point. The indices say which children of compounds are meant.
void replacePoints(btPersistentManifold& manifold, const std::vector<PatchPoint>& patch, int indexA, int indexB);

}  // namespace qm
