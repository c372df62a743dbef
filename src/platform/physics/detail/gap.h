#pragma once

#include <optional>

#include "platform/physics/detail/bullet.h"

namespace qm {

/// Where two convex shapes are closest, or overlap most.
struct Gap {
    btScalar distance;  // not above 0 when the shapes overlap
    btVector3 pointOnB;
    btVector3 normalOnB;
};

Gap gapBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

/// The same gap, searched for from a guess of the way from B to A, such as the one that a pair found in its last step:
/// two shapes that have moved a little are most often closest near where they were, and a few farthest points then
/// settle it. None where their cores overlap, or nearly, or the search does not settle soon. A gap found to be wider
/// than `enough` is not narrowed down further: its distance is then only one that it is at least.
std::optional<Gap> searchFrom(const btVector3& guess, const btConvexShape& a, const btTransform& poseA,
                              const btConvexShape& b, const btTransform& poseB, btScalar enough = BT_LARGE_FLOAT);

/// That search, or where it finds none the general search of `gapBetween`.
Gap gapFrom(const btVector3& guess, const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
            const btTransform& poseB, btScalar enough = BT_LARGE_FLOAT);

}  // namespace qm
