#include "platform/physics/detail/contact_patch.h"

#include <algorithm>
#include <span>

namespace qm {
namespace {

/// Points whose depths differ by less lie equally flat.
constexpr btScalar FLATNESS = 0.001;
/// Points that are closer together count as one.
constexpr btScalar SPACING = 0.002;

bool byDistance(const PatchPoint& a, const PatchPoint& b) {
    return a.distance < b.distance;
}

btScalar distanceTo(const std::vector<PatchPoint>& kept, const PatchPoint& point) {
    btScalar nearest = BT_LARGE_FLOAT;
    for (const PatchPoint& other : kept) nearest = std::min(nearest, other.onB.distance(point.onB));
    return nearest;
}

bool keep(std::vector<PatchPoint>& kept, const PatchPoint& point) {
    if (distanceTo(kept, point) < SPACING) return false;
    kept.push_back(point);
    return true;
}

std::vector<PatchPoint> cornersOf(std::span<const PatchPoint> flat, const btVector3& anyFixedDirection) {
    const auto farthestAlong = [flat](const btVector3& direction) {
        return std::ranges::max(flat, {}, [&](const PatchPoint& p) { return p.onB.dot(direction); });
    };
    const PatchPoint first = farthestAlong(anyFixedDirection);
    const PatchPoint opposite =
        std::ranges::max(flat, {}, [&](const PatchPoint& p) { return p.onB.distance2(first.onB); });
    const btVector3 side = first.towardsA.cross(opposite.onB - first.onB);
    std::vector<PatchPoint> kept;
    kept.reserve(MANIFOLD_CACHE_SIZE);
    for (const PatchPoint& corner : {first, opposite, farthestAlong(side), farthestAlong(-side)}) keep(kept, corner);
    return kept;
}

}  // namespace

std::vector<PatchPoint> reducePatch(std::vector<PatchPoint> candidates, const btVector3& anyFixedDirection) {
    if (candidates.empty()) return {};
    // A patch has a few dozen points at most, which a sort by insertion puts in order without the buffer that a stable
    // sort takes.
    for (auto later = candidates.begin() + 1; later < candidates.end(); ++later) {
        std::rotate(std::upper_bound(candidates.begin(), later, *later, byDistance), later, later + 1);
    }
    const btScalar deepest = candidates[0].distance;
    const auto raised = std::ranges::upper_bound(candidates, deepest + FLATNESS, {}, &PatchPoint::distance);
    std::vector<PatchPoint> kept = cornersOf({candidates.begin(), raised}, anyFixedDirection);

    // Then those that would land first if it tipped over the ones kept so far. How far each is from the nearest kept
    // one only shrinks as more are kept, by the distance to the last.
    if (kept.size() == MANIFOLD_CACHE_SIZE) return kept;
    thread_local std::vector<btScalar> runs;
    const std::size_t count = candidates.size();
    runs.resize(count);
    for (std::size_t i = 0; i < count; ++i) runs[i] = distanceTo(kept, candidates[i]);
    while (kept.size() < MANIFOLD_CACHE_SIZE) {
        std::size_t steepest = 0;
        btScalar least = BT_LARGE_FLOAT;
        for (std::size_t i = 0; i < count; ++i) {
            const btScalar slope =
                runs[i] < SPACING ? BT_LARGE_FLOAT : (candidates[i].distance - deepest + FLATNESS) / runs[i];
            if (slope < least) {
                least = slope;
                steepest = i;
            }
        }
        if (runs[steepest] < SPACING) break;
        const PatchPoint& next = kept.emplace_back(candidates[steepest]);
        for (std::size_t i = 0; i < count; ++i) runs[i] = std::min(runs[i], candidates[i].onB.distance(next.onB));
    }
    return kept;
}

void replacePoints(btPersistentManifold& manifold, const std::vector<PatchPoint>& patch, int indexA, int indexB) {
    // Kept from one pair to the next rather than allocated for each.
    thread_local std::vector<btManifoldPoint> points;
    points.clear();
    for (const auto& [onB, towardsA, distance] : patch) {
        const btVector3 onA = onB + towardsA * distance;
        btManifoldPoint& point =
            points.emplace_back(manifold.getBody0()->getWorldTransform().invXform(onA),
                                manifold.getBody1()->getWorldTransform().invXform(onB), towardsA, distance);
        point.m_positionWorldOnA = onA;
        point.m_positionWorldOnB = onB;
        point.m_index0 = indexA;
        point.m_index1 = indexB;
    }
    for (int i = 0; i < manifold.getNumContacts() && !points.empty(); ++i) {
        const btManifoldPoint& old = manifold.getContactPoint(i);
        const auto away = [&](const btManifoldPoint& point) {
            return point.m_localPointA.distance2(old.m_localPointA);
        };
        std::ranges::min_element(points, {}, away)->m_appliedImpulse += old.m_appliedImpulse;
    }
    manifold.clearManifold();
    for (const btManifoldPoint& point : points) manifold.addManifoldPoint(point);
}

}  // namespace qm
