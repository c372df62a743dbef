#include "platform/physics/detail/gap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace qm {
namespace {

/// Enough for a guess that is anywhere near; one that is not is better left to the general search.
constexpr int MOST_ROUNDS = 12;
/// The search has settled once a farthest point brings the distance no closer than this share of it.
constexpr btScalar SETTLED = 1e-8;
/// Cores nearer than this are left to the general search, which can also tell how deep they overlap.
constexpr btScalar NEAREST_CORES = 1e-4;

btVector3 farthest(const btConvexShape& shape, const btTransform& pose, const btVector3& direction) {
    return pose * shape.localGetSupportVertexWithoutMarginNonVirtual(direction * pose.getBasis());
}

}  // namespace

Gap gapBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    simplex.setEqualVertexThreshold(1e-14);
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&a, &b, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult) {
        return {0, poseA.getOrigin(), {0, 1, 0}};
    }
    return {closest.m_distance, closest.m_pointInWorld, closest.m_normalOnBInWorld};
}

std::optional<Gap> searchFrom(const btVector3& guess, const btConvexShape& a, const btTransform& poseA,
                              const btConvexShape& b, const btTransform& poseB, btScalar enough) {
    // The closest point to the origin of the set of all differences of a point of A's core and one of B's.
    const btScalar margins = a.getMarginNonVirtual() + b.getMarginNonVirtual();
    btVoronoiSimplexSolver simplex;
    simplex.setEqualVertexThreshold(1e-14);
    simplex.reset();
    btVector3 way = guess.fuzzyZero() ? poseA.getOrigin() - poseB.getOrigin() : guess;
    if (way.fuzzyZero()) return std::nullopt;
    btScalar squared = BT_LARGE_FLOAT;
    bool settled = false;
    for (int round = 0; round < MOST_ROUNDS && !settled; ++round) {
        const btVector3 onA = farthest(a, poseA, -way);
        const btVector3 onB = farthest(b, poseB, way);
        const btVector3 difference = onA - onB;
        // No point of the two is nearer along the way than its farthest points are.
        if (const btScalar least = way.dot(difference) / way.length() - margins; least > enough) {
            return Gap{least, onB + way.normalized() * b.getMarginNonVirtual(), way.normalized()};
        }
        if (simplex.inSimplex(difference) || squared - way.dot(difference) <= squared * SETTLED) {
            settled = true;
            break;
        }
        simplex.addVertex(difference, onA, onB);
        if (!simplex.closest(way) || simplex.fullSimplex()) break;
        const btScalar before = squared;
        squared = way.length2();
        if (squared < NEAREST_CORES * NEAREST_CORES) break;
        settled = before - squared <= before * SETTLED;
    }
    if (!settled) return std::nullopt;

    btVector3 onA;
    btVector3 onB;
    simplex.compute_points(onA, onB);
    const btScalar cores = btSqrt(squared);
    const btVector3 normal = way / cores;
    return Gap{cores - margins, onB + normal * b.getMarginNonVirtual(), normal};
}

Gap gapFrom(const btVector3& guess, const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
            const btTransform& poseB, btScalar enough) {
    if (const std::optional<Gap> found = searchFrom(guess, a, poseA, b, poseB, enough)) return *found;
    return gapBetween(a, poseA, b, poseB);
}

}  // namespace qm
