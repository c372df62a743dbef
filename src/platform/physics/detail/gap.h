#pragma once

#include "platform/physics/detail/bullet.h"

namespace qm {

/// Where two convex shapes are closest, or overlap most.
struct Gap {
    btScalar distance;  // not above 0 when the shapes overlap
    btVector3 pointOnB;
    btVector3 normalOnB;
};

Gap gapBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

}  // namespace qm
