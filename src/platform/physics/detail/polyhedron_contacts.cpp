#include "platform/physics/detail/polyhedron_contacts.h"

#include <algorithm>
#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>

#include "platform/physics/detail/gap.h"

namespace qm {
namespace {

/// The cosine within which a contact's normal counts as that of a face.
constexpr btScalar FACE_ALIGNMENT = 0.995;
/// Points whose depths differ by less lie equally flat.
constexpr btScalar FLATNESS = 0.001;

struct Polyhedron {
    explicit Polyhedron(const btCollisionObjectWrapper& wrapper)
        : shape(static_cast<const btPolyhedralConvexShape&>(*wrapper.getCollisionShape())),
          pose(wrapper.getWorldTransform()) {}

    const btConvexPolyhedron& faces() const { return *shape.getConvexPolyhedron(); }
    /// A box has its margin inside its faces, a hull outside.
    btScalar padding() const { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? 0 : shape.getMargin(); }

    btVector3 faceNormalNearest(const btVector3& direction) const {
        const btVector3 local = direction * pose.getBasis();
        btVector3 best = -local;
        for (int i = 0; i < faces().m_faces.size(); ++i) {
            const btScalar* plane = faces().m_faces[i].m_plane;
            const btVector3 normal(plane[0], plane[1], plane[2]);
            if (normal.dot(local) > best.dot(local)) best = normal;
        }
        return pose.getBasis() * best;
    }

    const btPolyhedralConvexShape& shape;
    const btTransform& pose;
};

struct PatchPoint {
    btVector3 position;
    btScalar distance;
};

/// Where one polyhedron lies against a face of another; the points are on the first.
class Patch : public btDiscreteCollisionDetectorInterface::Result {
public:
    Patch(const Polyhedron& lying, const Polyhedron& base, const btVector3& baseNormal, btScalar reach) {
        btVertexArray scratch1;
        btVertexArray scratch2;
        btPolyhedralContactClipping::clipHullAgainstHull(-baseNormal, base.faces(), lying.faces(), base.pose,
                                                         lying.pose, -BT_LARGE_FLOAT, reach, scratch1, scratch2, *this);
        if (points.size() > MANIFOLD_CACHE_SIZE)
            keepCorners(lying.pose.getBasis() * btVector3(3, 1.1, 0.4), baseNormal);
    }

    std::vector<PatchPoint> points;

private:
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3& point, btScalar distance) override {
        points.push_back({point, distance});
    }

    /// Four points that span the patch, and that stay the same while it lies still.
    void keepCorners(const btVector3& anyFixedDirection, const btVector3& normal) {
        const auto most = [this](auto measure) { return std::ranges::max(points, {}, measure); };
        const PatchPoint deepest = most([](const PatchPoint& p) { return -p.distance; });
        PatchPoint first = most([&](const PatchPoint& p) { return p.position.dot(anyFixedDirection); });
        if (deepest.distance < first.distance - FLATNESS) first = deepest;
        const PatchPoint opposite = most([&](const PatchPoint& p) { return p.position.distance2(first.position); });
        const btVector3 side = normal.cross(opposite.position - first.position);
        points = {first, opposite, most([&](const PatchPoint& p) { return p.position.dot(side); }),
                  most([&](const PatchPoint& p) { return -p.position.dot(side); })};
    }
};

class PolyhedronContacts final : public btCollisionAlgorithm {
public:
    PolyhedronContacts(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                       const btCollisionObject* b)
        : btCollisionAlgorithm(info), manifold(m_dispatcher->getNewManifold(a, b)) {}
    ~PolyhedronContacts() override { m_dispatcher->releaseManifold(manifold); }

    void processCollision(const btCollisionObjectWrapper* wrapperA, const btCollisionObjectWrapper* wrapperB,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        result->setPersistentManifold(manifold);
        const Polyhedron a(*wrapperA);
        const Polyhedron b(*wrapperB);
        const Gap gap = gapBetween(a.shape, a.pose, b.shape, b.pose);
        const btScalar distance = gap.distance + a.padding() + b.padding();
        if (distance > manifold->getContactBreakingThreshold()) {
            manifold->clearManifold();
        } else if (!touchByFace(a, b, gap.normalOnB, *result)) {
            result->addContactPoint(gap.normalOnB, gap.pointOnB - gap.normalOnB * b.padding(), distance);
            result->refreshContactPoints();
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold); }

private:
    /// False when the two only meet edge to edge.
    bool touchByFace(const Polyhedron& a, const Polyhedron& b, const btVector3& towardsA, btManifoldResult& result) {
        const btVector3 faceOfA = a.faceNormalNearest(-towardsA);
        const btVector3 faceOfB = b.faceNormalNearest(towardsA);
        const btScalar fitOfA = -faceOfA.dot(towardsA);
        const btScalar fitOfB = faceOfB.dot(towardsA);
        if (std::max(fitOfA, fitOfB) < FACE_ALIGNMENT) return false;

        const bool onB = fitOfB > fitOfA - 1e-4;  // when they lie flat, always the same one
        const btScalar reach = manifold->getContactBreakingThreshold();
        const Patch patch = onB ? Patch(a, b, faceOfB, reach) : Patch(b, a, faceOfA, reach);
        if (patch.points.empty()) return false;

        const btPersistentManifold before = *manifold;
        manifold->clearManifold();
        for (const PatchPoint& point : patch.points) {
            const btVector3 pointOnB = onB ? point.position - faceOfB * point.distance : point.position;
            result.addContactPoint(onB ? faceOfB : -faceOfA, pointOnB, point.distance);
        }
        inheritImpulses(before);
        return true;
    }

    /// The solver starts from the last step's impulses, so each goes to the nearest new point.
    void inheritImpulses(const btPersistentManifold& before) {
        if (manifold->getNumContacts() == 0) return;
        const std::span points(&manifold->getContactPoint(0), manifold->getNumContacts());
        for (int i = 0; i < before.getNumContacts(); ++i) {
            const btManifoldPoint& old = before.getContactPoint(i);
            const auto nearest = std::ranges::min_element(points, {}, [&](const btManifoldPoint& point) {
                return point.m_localPointA.distance2(old.m_localPointA);
            });
            nearest->m_appliedImpulse += old.m_appliedImpulse;
        }
    }

    btPersistentManifold* manifold;
};

struct Maker : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(PolyhedronContacts));
        return new (memory) PolyhedronContacts(info, a->getCollisionObject(), b->getCollisionObject());
    }
};

}  // namespace

void usePolyhedronContacts(btCollisionDispatcher& dispatcher) {
    static Maker maker;
    dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, &maker);
    dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &maker);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, &maker);
}

}  // namespace qm
