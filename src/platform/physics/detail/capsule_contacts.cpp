#include "platform/physics/detail/capsule_contacts.h"

#include <algorithm>
#include <array>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>

#include "platform/physics/detail/contacts_maker.h"
#include "platform/physics/detail/polyhedron_contacts.h"

namespace qm {
namespace {

/// Nearer than this, the axis may be inside the box, where only the general search finds the deepest way out.
constexpr btScalar LEAST_CLEARANCE = 1e-4;
/// The share of the axis's squared length that must run across the nearest faces for one point of it to be nearest.
constexpr btScalar LEAST_CROSSING = 1e-4;

/// The squared distance of a point from a box centred on the origin.
btScalar squaredDistance(const btVector3& point, const btVector3& half) {
    btScalar sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar outside = std::max<btScalar>(std::abs(point[axis]) - half[axis], 0);
        sum += outside * outside;
    }
    return sum;
}

/// The share of the way along `start + share * along`, from 0 to 1, that comes nearest the box. The squared distance
/// is a sum of one square for each axis on which the point is outside: between the places where the point crosses a
/// face's plane, that is one quadratic, whose least value is found exactly.
btScalar nearestShare(const btVector3& start, const btVector3& along, const btVector3& half) {
    std::array<btScalar, 8> bounds{0, 1};
    std::size_t count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const btScalar plane : {-half[axis], half[axis]}) {
            const btScalar share = (plane - start[axis]) / along[axis];
            if (share > 0 && share < 1) bounds[count++] = share;
        }
    }
    std::sort(bounds.begin(), bounds.begin() + static_cast<std::ptrdiff_t>(count));

    btScalar best = 0, least = BT_LARGE_FLOAT;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const btScalar low = bounds[i], high = bounds[i + 1];
        const btVector3 middle = start + along * ((low + high) / 2);
        btScalar curve = 0, slope = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(middle[axis]) <= half[axis]) continue;
            const btScalar offset = start[axis] - (middle[axis] > 0 ? half[axis] : -half[axis]);
            curve += along[axis] * along[axis];
            slope += along[axis] * offset;
        }
        const btScalar share = curve > 0 ? std::clamp(-slope / curve, low, high) : low;
        if (const btScalar distance = squaredDistance(start + along * share, half); distance < least) {
            least = distance;
            best = share;
        }
    }
    return best;
}

}  // namespace

std::optional<Gap> capsuleBoxGap(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
                                 const btTransform& boxPose) {
    // In the box's space, where the box is centred and square to the axes.
    const btTransform toBox = boxPose.inverseTimes(capsulePose);
    btVector3 tip(0, 0, 0);
    tip[capsule.getUpAxis()] = capsule.getHalfHeight();
    const btVector3 start = toBox(-tip), along = toBox(tip) - start;
    const btVector3& half = box.getHalfExtentsWithoutMargin();

    const btVector3 onAxis = start + along * nearestShare(start, along, half);
    btVector3 onBox = onAxis;
    btScalar crossing = 0;
    for (int axis = 0; axis < 3; ++axis) {
        onBox[axis] = std::clamp(onAxis[axis], -half[axis], half[axis]);
        if (onBox[axis] != onAxis[axis]) crossing += along[axis] * along[axis];
    }
    const btVector3 away = onAxis - onBox;
    const btScalar clearance = away.length();
    if (clearance < LEAST_CLEARANCE) return std::nullopt;
    if (crossing <= LEAST_CROSSING * along.length2() && !along.isZero()) return std::nullopt;

    // The box's margin rounds it, and the capsule's margin is its radius.
    const btVector3 normal = boxPose.getBasis() * (away / clearance);
    return Gap{clearance - box.getMargin() - capsule.getMargin(), boxPose(onBox) + normal * box.getMargin(), normal};
}

namespace {

/// Adds what Bullet's general search finds, as its own algorithm for two convex shapes does. A capsule's core is its
/// segment, which is seldom inside a box, so the search from the last step's way nearly always settles it first.
void addGeneralContact(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b, btScalar threshold,
                       btManifoldResult& result, btVector3& apart) {
    const auto& shapeA = static_cast<const btConvexShape&>(*a.getCollisionShape());
    const auto& shapeB = static_cast<const btConvexShape&>(*b.getCollisionShape());
    if (const std::optional<Gap> gap =
            searchFrom(apart, shapeA, a.getWorldTransform(), shapeB, b.getWorldTransform(), threshold)) {
        apart = gap->normalOnB;
        if (gap->distance <= threshold) result.addContactPoint(gap->normalOnB, gap->pointOnB, gap->distance);
        return;
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&shapeA, &shapeB, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    const btScalar reach = shapeA.getMargin() + shapeB.getMargin() + threshold;
    input.m_maximumDistanceSquared = reach * reach;
    input.m_transformA = a.getWorldTransform();
    input.m_transformB = b.getWorldTransform();
    detector.getClosestPoints(input, result, nullptr);
}

bool isCapsuleAndBox(const btCollisionObjectWrapper& capsule, const btCollisionObjectWrapper& box) {
    return capsule.getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE &&
           box.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

class CapsuleContacts final : public btCollisionAlgorithm {
public:
    CapsuleContacts(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                    const btCollisionObject* b)
        : btCollisionAlgorithm(info), manifold(m_dispatcher->getNewManifold(a, b)) {}
    ~CapsuleContacts() override { m_dispatcher->releaseManifold(manifold); }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        result->setPersistentManifold(manifold);
        const btScalar threshold = manifold->getContactBreakingThreshold();
        const bool capsuleFirst = a->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
        const btCollisionObjectWrapper& capsule = capsuleFirst ? *a : *b;
        const btCollisionObjectWrapper& box = capsuleFirst ? *b : *a;
        const std::optional<Gap> gap =
            isCapsuleAndBox(capsule, box)
                ? capsuleBoxGap(static_cast<const btCapsuleShape&>(*capsule.getCollisionShape()),
                                capsule.getWorldTransform(), static_cast<const btBoxShape&>(*box.getCollisionShape()),
                                box.getWorldTransform())
                : std::nullopt;
        if (!gap) {
            addGeneralContact(*a, *b, threshold, *result, apart);
        } else if (gap->distance < threshold) {
            // Bullet wants the normal on the second shape, pointing to the first, and the point on the second.
            const btVector3 onCapsule = gap->pointOnB + gap->normalOnB * gap->distance;
            capsuleFirst ? result->addContactPoint(gap->normalOnB, gap->pointOnB, gap->distance)
                         : result->addContactPoint(-gap->normalOnB, onCapsule, gap->distance);
        }
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& all) override { all.push_back(manifold); }

private:
    btPersistentManifold* manifold;
    btVector3 apart{0, 0, 0};  ///< the way from B to A that the last search took
};

}  // namespace

void useCapsuleContacts(btCollisionDispatcher& dispatcher) {
    // The round shapes against the cornered ones that Bullet would leave to its general search in every step.
    constexpr std::pair<int, int> PAIRS[] = {{CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                                             {CAPSULE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE},
                                             {SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                                             {SPHERE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}};
    useContactsFor<CapsuleContacts>(dispatcher, PAIRS);
}

}  // namespace qm
