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
constexpr btScalar TIE = 3e-4;
/// Points whose depths differ by less lie equally flat.
constexpr btScalar FLATNESS = 0.001;
/// Points that are closer together count as one.
constexpr btScalar SPACING = 0.002;

struct Polyhedron {
    explicit Polyhedron(const btCollisionObjectWrapper& wrapper)
        : shape(static_cast<const btPolyhedralConvexShape&>(*wrapper.getCollisionShape())),
          pose(wrapper.getWorldTransform()),
          index(wrapper.m_index) {}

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

    btScalar reachAlong(const btVector3& direction) const {
        return (pose * shape.localGetSupportingVertex(direction * pose.getBasis())).dot(direction) - padding();
    }

    bool contains(const btVector3& point) const {
        const btVector3 local = pose.invXform(point);
        for (int i = 0; i < faces().m_faces.size(); ++i) {
            const btScalar* plane = faces().m_faces[i].m_plane;
            if (btVector3(plane[0], plane[1], plane[2]).dot(local) + plane[3] > FLATNESS) return false;
        }
        return true;
    }

    const btPolyhedralConvexShape& shape;
    const btTransform& pose;
    int index;  // within its compound
};

struct PatchPoint {
    btVector3 position;
    btScalar distance;
};

/// Up to four points at which one polyhedron lies against a face of another, or is about to; they are on the first.
class Patch : public btDiscreteCollisionDetectorInterface::Result {
public:
    Patch(const Polyhedron& lying, const Polyhedron& base, const btVector3& baseNormal, btScalar reach) {
        btVertexArray scratch1;
        btVertexArray scratch2;
        btPolyhedralContactClipping::clipHullAgainstHull(-baseNormal, base.faces(), lying.faces(), base.pose,
                                                         lying.pose, -BT_LARGE_FLOAT, reach, scratch1, scratch2, *this);
        addNearVertices(lying, base, baseNormal, reach);
        if (candidates.empty()) return;
        std::ranges::stable_sort(candidates, {}, &PatchPoint::distance);

        const auto raised =
            std::ranges::upper_bound(candidates, candidates[0].distance + FLATNESS, {}, &PatchPoint::distance);
        keepCorners({candidates.begin(), raised}, lying.pose.getBasis() * btVector3(3, 1.1, 0.4), baseNormal);
        while (points.size() < MANIFOLD_CACHE_SIZE && keepNextToLand()) {
        }
    }

    std::vector<PatchPoint> points;

private:
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3& point, btScalar distance) override {
        candidates.push_back({point, distance});
    }

    /// Without the corners of the faces next to the one it lies on, a rounded thing rocks between them for ever.
    void addNearVertices(const Polyhedron& lying, const Polyhedron& base, const btVector3& normal, btScalar reach) {
        const btScalar level = base.reachAlong(normal);
        for (int i = 0; i < lying.faces().m_vertices.size(); ++i) {
            const btVector3 vertex = lying.pose * lying.faces().m_vertices[i];
            const btScalar distance = vertex.dot(normal) - level;
            if (distance < reach && base.contains(vertex - normal * distance)) candidates.push_back({vertex, distance});
        }
    }

    /// The points that span what lies flat, chosen so that they stay the same while it lies still.
    void keepCorners(std::span<const PatchPoint> flat, const btVector3& anyFixedDirection, const btVector3& normal) {
        const auto most = [flat](auto measure) { return std::ranges::max(flat, {}, measure); };
        const PatchPoint first = most([&](const PatchPoint& p) { return p.position.dot(anyFixedDirection); });
        const PatchPoint opposite = most([&](const PatchPoint& p) { return p.position.distance2(first.position); });
        const btVector3 side = normal.cross(opposite.position - first.position);
        keep(first);
        keep(opposite);
        keep(most([&](const PatchPoint& p) { return p.position.dot(side); }));
        keep(most([&](const PatchPoint& p) { return -p.position.dot(side); }));
    }

    /// The point that would land first if it tipped over those kept so far; false when there is none left.
    bool keepNextToLand() {
        const auto slope = [this](const PatchPoint& point) {
            const btScalar run = distanceToKept(point);
            return run < SPACING ? BT_LARGE_FLOAT : (point.distance - candidates[0].distance + FLATNESS) / run;
        };
        return keep(std::ranges::min(candidates, {}, slope));
    }

    bool keep(const PatchPoint& point) {
        if (distanceToKept(point) < SPACING) return false;
        points.push_back(point);
        return true;
    }

    btScalar distanceToKept(const PatchPoint& point) const {
        btScalar nearest = BT_LARGE_FLOAT;
        for (const PatchPoint& kept : points) nearest = std::min(nearest, kept.position.distance(point.position));
        return nearest;
    }

    std::vector<PatchPoint> candidates;
};

class PolyhedronContacts final : public btCollisionAlgorithm {
public:
    PolyhedronContacts(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                       const btCollisionObject* b)
        : btCollisionAlgorithm(info), manifold(m_dispatcher->getNewManifold(a, b)) {}

    ~PolyhedronContacts() override { m_dispatcher->releaseManifold(manifold); }

    void processCollision(const btCollisionObjectWrapper* wrapperA, const btCollisionObjectWrapper* wrapperB,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        const Polyhedron a(*wrapperA);
        const Polyhedron b(*wrapperB);
        const Gap gap = gapBetween(a.shape, a.pose, b.shape, b.pose);
        const btScalar distance = gap.distance + a.padding() + b.padding();
        if (distance > gContactBreakingThreshold) return replacePoints({});

        if (std::vector<btManifoldPoint> points = faceContacts(a, b, gap.normalOnB); !points.empty()) {
            return replacePoints(std::move(points));
        }
        // Edge to edge, points gather one at a time in Bullet's way.
        result->setPersistentManifold(manifold);
        result->addContactPoint(gap.normalOnB, gap.pointOnB - gap.normalOnB * b.padding(), distance);
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& all) override { all.push_back(manifold); }

private:
    /// None when the two only meet edge to edge.
    std::vector<btManifoldPoint> faceContacts(const Polyhedron& a, const Polyhedron& b,
                                              const btVector3& towardsA) const {
        const btVector3 faceOfA = a.faceNormalNearest(-towardsA);
        const btVector3 faceOfB = b.faceNormalNearest(towardsA);
        const btScalar fitOfA = -faceOfA.dot(towardsA);
        const btScalar fitOfB = faceOfB.dot(towardsA);
        if (std::max(fitOfA, fitOfB) < FACE_ALIGNMENT) return {};

        // When both fit, the smaller lies on the larger: a floor bears on more of a prop than one of its faces.
        const bool bIsLarger = b.shape.getAngularMotionDisc() >= a.shape.getAngularMotionDisc();
        const bool liesOnB = fitOfB + (bIsLarger ? TIE : -TIE) > fitOfA;
        const btVector3 normal = liesOnB ? faceOfB : -faceOfA;
        const Patch patch =
            liesOnB ? Patch(a, b, faceOfB, gContactBreakingThreshold) : Patch(b, a, faceOfA, gContactBreakingThreshold);
        std::vector<btManifoldPoint> points;
        for (const auto& [position, distance] : patch.points) {
            const btVector3 onB = liesOnB ? position - normal * distance : position;
            const btVector3 onA = onB + normal * distance;
            btManifoldPoint& point =
                points.emplace_back(manifold->getBody0()->getWorldTransform().invXform(onA),
                                    manifold->getBody1()->getWorldTransform().invXform(onB), normal, distance);
            point.m_positionWorldOnA = onA;
            point.m_positionWorldOnB = onB;
            point.m_index0 = a.index;
            point.m_index1 = b.index;
        }
        return points;
    }

    /// The solver starts from the last step's impulses, so each goes to the nearest new point.
    void replacePoints(std::vector<btManifoldPoint> points) {
        for (int i = 0; i < manifold->getNumContacts() && !points.empty(); ++i) {
            const btManifoldPoint& old = manifold->getContactPoint(i);
            const auto away = [&](const btManifoldPoint& p) { return p.m_localPointA.distance2(old.m_localPointA); };
            std::ranges::min_element(points, {}, away)->m_appliedImpulse += old.m_appliedImpulse;
        }
        manifold->clearManifold();
        for (const btManifoldPoint& point : points) manifold->addManifoldPoint(point);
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
