#include "platform/physics/detail/polyhedron_contacts.h"

#include <algorithm>
#include <array>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>

#include "platform/physics/detail/contact_patch.h"
#include "platform/physics/detail/contacts_maker.h"
#include "platform/physics/detail/gap.h"
#include "platform/physics/detail/triangles.h"

namespace qm {
namespace {

/// The cosine within which a contact's normal counts as that of a face.
constexpr btScalar FACE_ALIGNMENT = 0.995;
constexpr btScalar ALIGNMENT_TIE = 3e-4;
constexpr btScalar TOLERANCE = 0.001;
/// Well within the distance at which surfaces touch, so that no contact is missed.
constexpr btScalar UNNOTICED_TRAVEL = 0.002;
/// A plane must part two shapes by this much more than the distance at which surfaces touch for them not to touch,
/// by the general search too, which finds a gap far more closely.
constexpr btScalar PLANE_ROUNDING = 1e-4;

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
        btScalar bestFit = best.dot(local);
        for (int i = 0; i < faces().m_faces.size(); ++i) {
            const btScalar* plane = faces().m_faces[i].m_plane;
            const btVector3 normal(plane[0], plane[1], plane[2]);
            if (const btScalar fit = normal.dot(local); fit > bestFit) {
                best = normal;
                bestFit = fit;
            }
        }
        return pose.getBasis() * best;
    }

    btVector3 fixedDirection() const { return pose.getBasis() * btVector3(3, 1.1, 0.4); }

    /// The vertices close to a plane, or through it, whose feet on the plane `accept` takes.
    template <class Accept>
    void addVerticesNear(const btVector3& normal, btScalar level, Accept accept,
                         std::vector<PatchPoint>& points) const {
        for (int i = 0; i < faces().m_vertices.size(); ++i) {
            const btVector3 vertex = pose * faces().m_vertices[i];
            const btScalar distance = vertex.dot(normal) - level;
            const btVector3 foot = vertex - normal * distance;
            if (distance < gContactBreakingThreshold && accept(foot)) points.push_back({foot, normal, distance});
        }
    }

    btScalar reachAlong(const btVector3& direction) const {
        return (pose * shape.localGetSupportingVertex(direction * pose.getBasis())).dot(direction) - padding();
    }

    bool contains(const btVector3& point) const {
        const btVector3 local = pose.invXform(point);
        for (int i = 0; i < faces().m_faces.size(); ++i) {
            const btScalar* plane = faces().m_faces[i].m_plane;
            if (btVector3(plane[0], plane[1], plane[2]).dot(local) + plane[3] > TOLERANCE) return false;
        }
        return true;
    }

    const btPolyhedralConvexShape& shape;
    const btTransform& pose;
    int index;  // within its compound
};

/// Gathers the points of Bullet's clipping, which come with their distance from a face of the hull clipped against.
struct Clipped : btDiscreteCollisionDetectorInterface::Result {
    explicit Clipped(std::vector<PatchPoint>& points) : points(points) {}
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        points.push_back({point, normal, distance});
    }

    std::vector<PatchPoint>& points;
};

/// The clipping's polygons, kept from one pair to the next rather than grown afresh for each.
btVertexArray& clippingRoom(std::size_t which) {
    thread_local std::array<btVertexArray, 3> room;
    return room.at(which);
}

/// Enough for the points of most patches before they are reduced.
constexpr std::size_t USUAL_CANDIDATES = 16;

/// The same contacts with A and B changing places.
std::vector<PatchPoint> swapped(std::vector<PatchPoint> points) {
    for (PatchPoint& point : points) {
        point.onB += point.towardsA * point.distance;
        point.towardsA = -point.towardsA;
    }
    return points;
}

/// Where a polyhedron, as A, lies against a face of another.
std::vector<PatchPoint> patchOnFace(const Polyhedron& lying, const Polyhedron& base, const btVector3& normal) {
    std::vector<PatchPoint> points;
    points.reserve(USUAL_CANDIDATES);
    Clipped clipped(points);
    btPolyhedralContactClipping::clipHullAgainstHull(-normal, base.faces(), lying.faces(), base.pose, lying.pose,
                                                     -BT_LARGE_FLOAT, gContactBreakingThreshold, clippingRoom(0),
                                                     clippingRoom(1), clipped);
    points = swapped(std::move(points));
    // Without the corners of the faces next to the one it lies on, a rounded thing rocks between them for ever.
    lying.addVerticesNear(
        normal, base.reachAlong(normal), [&](const btVector3& foot) { return base.contains(foot); }, points);
    return reducePatch(std::move(points), lying.fixedDirection());
}

/// Empty when the two only meet edge to edge.
std::vector<PatchPoint> facePatch(const Polyhedron& a, const Polyhedron& b, const btVector3& towardsA) {
    const btVector3 faceOfA = a.faceNormalNearest(-towardsA);
    const btVector3 faceOfB = b.faceNormalNearest(towardsA);
    const btScalar fitOfA = -faceOfA.dot(towardsA);
    const btScalar fitOfB = faceOfB.dot(towardsA);
    if (std::max(fitOfA, fitOfB) < FACE_ALIGNMENT) return {};

    // When both fit, the smaller lies on the larger: a floor bears on more of a prop than one of its faces. Their sizes
    // take a while to tell, and only a near tie needs them.
    const auto bIsLarger = [&] { return b.shape.getAngularMotionDisc() >= a.shape.getAngularMotionDisc(); };
    const bool liesOnB =
        fitOfB - ALIGNMENT_TIE > fitOfA ||
        (fitOfB + ALIGNMENT_TIE > fitOfA && fitOfB + (bIsLarger() ? ALIGNMENT_TIE : -ALIGNMENT_TIE) > fitOfA);
    return liesOnB ? patchOnFace(a, b, faceOfB) : swapped(patchOnFace(b, a, faceOfA));
}

/// Whether the polyhedron lies wholly beyond a plane of the triangle, farther than surfaces that touch: its own plane,
/// on either side, or one through an edge and square to it. It is then at least as far from the triangle. Most
/// triangles near a piece are so far, and this is far cheaper to tell than the gap itself.
bool isClearOf(const Polyhedron& a, const std::array<btVector3, 3>& corners, const btVector3& normal) {
    const btScalar clearance = gContactBreakingThreshold + PLANE_ROUNDING;
    const btScalar level = normal.dot(corners[0]);
    if (-a.reachAlong(-normal) - level > clearance || a.reachAlong(normal) - level < -clearance) return true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const btVector3& from = corners[i];
        btVector3 outward = (corners[(i + 1) % 3] - from).cross(normal);
        if (outward.dot(corners[(i + 2) % 3] - from) > 0) outward = -outward;
        const btScalar length = outward.length();
        if (!(length > 0)) continue;
        outward /= length;
        if (-a.reachAlong(-outward) - outward.dot(from) > clearance) return true;
    }
    return false;
}

/// Adds where a polyhedron, as A, meets one triangle of a mesh.
void addTrianglePatch(const Polyhedron& a, const btTriangleShape& triangle, const btTransform& pose,
                      std::vector<PatchPoint>& points) {
    btVector3 local;
    triangle.calcNormal(local);
    const btVector3 faceNormal = pose.getBasis() * local;
    const std::array<btVector3, 3> corners{pose * triangle.getVertexPtr(0), pose * triangle.getVertexPtr(1),
                                           pose * triangle.getVertexPtr(2)};
    // A degenerate triangle has no normal, and is left to the general search.
    if (isClearOf(a, corners, faceNormal)) return;

    // The piece is most often closest to a triangle across its face.
    const btVector3 outOfFace = faceNormal * (faceNormal.dot(a.pose.getOrigin() - corners[0]) < 0 ? -1 : 1);
    const Gap gap = gapFrom(outOfFace, a.shape, a.pose, triangle, pose, gContactBreakingThreshold - a.padding());
    const btScalar distance = gap.distance + a.padding();
    if (distance > gContactBreakingThreshold) return;

    const btScalar fit = gap.normalOnB.dot(faceNormal);
    if (!(std::abs(fit) >= FACE_ALIGNMENT)) {
        // An edge that is only near is most likely one inside a flat surface.
        if (distance < 0) points.push_back({gap.pointOnB, gap.normalOnB, distance});
        return;
    }
    const btVector3 normal = faceNormal * (fit > 0 ? 1 : -1);
    const auto isOver = [&](const btVector3& foot) { return triangle.isInside(pose.invXform(foot), TOLERANCE); };
    const std::size_t before = points.size();
    a.addVerticesNear(normal, normal.dot(corners[0]), isOver, points);

    if (-a.faceNormalNearest(-normal).dot(normal) > FACE_ALIGNMENT) {
        btVertexArray& face = clippingRoom(2);
        face.resize(0);
        for (const btVector3& corner : corners) face.push_back(corner);
        Clipped clipped(points);
        btPolyhedralContactClipping::clipFaceAgainstHull(normal, a.faces(), a.pose, face, clippingRoom(1),
                                                         -BT_LARGE_FLOAT, gContactBreakingThreshold, clipped);
    }
    if (points.size() == before) points.push_back({gap.pointOnB, normal, distance});
}

std::vector<PatchPoint> meshPatch(const Polyhedron& a, const btCollisionObjectWrapper& mesh) {
    const btTransform& pose = mesh.getWorldTransform();
    std::vector<PatchPoint> points;
    forEachTriangle(*mesh.getCollisionShape(), pose, Aabb::of(a.shape, a.pose).grown(gContactBreakingThreshold),
                    [&](const btTriangleShape& triangle) { addTrianglePatch(a, triangle, pose, points); });
    return reducePatch(std::move(points), a.fixedDirection());
}

/// No point of the shape has come further than this since it had that pose.
btScalar travel(const btCollisionObjectWrapper& shape, const btTransform& earlier) {
    const btTransform& now = shape.getWorldTransform();
    if (now == earlier) return 0;
    const btMatrix3x3 turn = now.getBasis() - earlier.getBasis();
    const btScalar chord = btSqrt((turn[0].length2() + turn[1].length2() + turn[2].length2()) / 2);
    return now.getOrigin().distance(earlier.getOrigin()) + chord * shape.getCollisionShape()->getAngularMotionDisc();
}

class PolyhedronContacts final : public btCollisionAlgorithm {
public:
    PolyhedronContacts(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                       const btCollisionObject* b)
        : btCollisionAlgorithm(info), manifold(m_dispatcher->getNewManifold(a, b)) {}
    ~PolyhedronContacts() override { m_dispatcher->releaseManifold(manifold); }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        // Most pairs are still as far apart as they were, or lie on each other as they did.
        if (travel(*a, examinedA) + travel(*b, examinedB) < slack) {
            result->setPersistentManifold(manifold);
            return result->refreshContactPoints();
        }
        examinedA = a->getWorldTransform();
        examinedB = b->getWorldTransform();
        slack = UNNOTICED_TRAVEL;

        if (b->getCollisionShape()->isConcave()) {
            replacePoints(*manifold, meshPatch(Polyhedron(*a), *b), a->m_index, b->m_index);
        } else if (a->getCollisionShape()->isConcave()) {
            replacePoints(*manifold, swapped(meshPatch(Polyhedron(*b), *a)), a->m_index, b->m_index);
        } else {
            collide(Polyhedron(*a), Polyhedron(*b), *result);
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& all) override { all.push_back(manifold); }

private:
    void collide(const Polyhedron& a, const Polyhedron& b, btManifoldResult& result) {
        // Two that were apart most often still are across the same plane, which is far cheaper to tell than the gap.
        if (const btScalar least = separation(a, b); least > gContactBreakingThreshold + PLANE_ROUNDING) {
            slack = std::max(slack, least - gContactBreakingThreshold);
            return manifold->clearManifold();
        }
        const Gap gap =
            gapFrom(apart, a.shape, a.pose, b.shape, b.pose, gContactBreakingThreshold - a.padding() - b.padding());
        apart = gap.normalOnB;
        const btScalar distance = gap.distance + a.padding() + b.padding();
        slack = std::max(slack, distance - gContactBreakingThreshold);
        if (distance > gContactBreakingThreshold) return manifold->clearManifold();

        if (const std::vector<PatchPoint> patch = facePatch(a, b, gap.normalOnB); !patch.empty()) {
            return replacePoints(*manifold, patch, a.index, b.index);
        }
        // Edge to edge, points gather one at a time in Bullet's way.
        result.setPersistentManifold(manifold);
        result.addContactPoint(gap.normalOnB, gap.pointOnB - gap.normalOnB * b.padding(), distance);
        result.refreshContactPoints();
    }

    /// How far apart the two are at least, along the way from B to A that the last gap took, or else between their
    /// middles.
    btScalar separation(const Polyhedron& a, const Polyhedron& b) {
        if (apart.isZero()) {
            const btVector3 way = a.pose.getOrigin() - b.pose.getOrigin();
            if (way.fuzzyZero()) return 0;
            apart = way.normalized();
        }
        return -a.reachAlong(-apart) - b.reachAlong(apart);
    }

    btPersistentManifold* manifold;
    btVector3 apart{0, 0, 0};
    btTransform examinedA = btTransform::getIdentity();
    btTransform examinedB = btTransform::getIdentity();
    btScalar slack = 0;  ///< how far the two may travel from there before they are examined again
};

}  // namespace

void usePolyhedronContacts(btCollisionDispatcher& dispatcher) {
    constexpr std::pair<int, int> PAIRS[] = {{CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE},
                                             {CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                                             {CONVEX_HULL_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE},
                                             {BOX_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE}};
    useContactsFor<PolyhedronContacts>(dispatcher, PAIRS);
}

}  // namespace qm
