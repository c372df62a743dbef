#include "platform/physics/detail/ray_hits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

namespace qm {
namespace {

/// A ray in the space of the shape.
struct Ray {
    btVector3 from;
    btVector3 direction;
    btScalar distance;

    btVector3 at(btScalar t) const { return from + direction * t; }
};

/// A touch in the shape's space, at `t` along the ray.
struct LocalTouch {
    btScalar t;
    btVector3 normal;
};

/// A face of a polyhedron: its outward normal, and its distance from the origin along it.
struct Plane {
    btVector3 outwards;
    btScalar offset;
};

/// Whether a point lies within all the planes but `skipped`, a hair aside.
bool isWithin(const std::vector<Plane>& planes, const btVector3& point, std::size_t skipped) {
    constexpr btScalar HAIR = 1e-9;
    for (std::size_t j = 0; j < planes.size(); ++j) {
        if (j != skipped && planes[j].outwards.dot(point) - planes[j].offset > HAIR) return false;
    }
    return true;
}

/// A polyhedron with a margin around its faces, as Bullet's search sees it: flat where the faces are, and round
/// along its edges and at its corners. A ray that meets the flat part, misses the faces moved out by the margin, or
/// starts well inside has its answer here; one that starts or meets near an edge is left to the general search.
std::optional<std::optional<LocalTouch>> throughPadded(const std::vector<Plane>& planes, btScalar margin,
                                                       const Ray& ray) {
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    std::size_t entered = planes.size();
    int outside = 0;  // of the faces, not counting the margin
    for (std::size_t j = 0; j < planes.size(); ++j) {
        const btScalar beyond = planes[j].outwards.dot(ray.from) - planes[j].offset - margin;
        const btScalar closing = planes[j].outwards.dot(ray.direction);
        outside += beyond > -margin;
        if (closing == 0) {
            if (beyond > 0) return std::optional<LocalTouch>();
            continue;
        }
        const btScalar t = -beyond / closing;
        if (closing < 0 && t > enter) {
            enter = t;
            entered = j;
        } else if (closing > 0) {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave || leave <= 0) return std::optional<LocalTouch>();
    if (enter <= 0) {
        // It starts inside the padded faces: nothing counts if that is inside the rounded shape too, as it is inside
        // the faces themselves, or in the margin of one of them, off its edges.
        if (outside == 0) return std::optional<LocalTouch>();
        for (std::size_t j = 0; j < planes.size() && outside == 1; ++j) {
            const btScalar beyond = planes[j].outwards.dot(ray.from) - planes[j].offset;
            if (beyond > 0 && isWithin(planes, ray.from - planes[j].outwards * beyond, j)) {
                return std::optional<LocalTouch>();
            }
        }
        return std::nullopt;
    }
    if (enter > ray.distance) return std::optional<LocalTouch>();
    const btVector3& normal = planes[entered].outwards;
    if (!isWithin(planes, ray.at(enter) - normal * margin, entered)) return std::nullopt;
    return std::optional<LocalTouch>(LocalTouch{enter, normal});
}

std::optional<std::optional<LocalTouch>> throughBox(const btBoxShape& box, const Ray& ray) {
    // A box has its margin inside its faces.
    const btScalar margin = box.getMargin();
    const btVector3 half = box.getHalfExtentsWithMargin();
    std::vector<Plane> planes;
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 outwards(0, 0, 0);
        outwards[axis] = 1;
        planes.push_back({outwards, half[axis] - margin});
        planes.push_back({-outwards, half[axis] - margin});
    }
    return throughPadded(planes, margin, ray);
}

std::optional<std::optional<LocalTouch>> throughHull(const btPolyhedralConvexShape& hull, const Ray& ray) {
    const btConvexPolyhedron& polyhedron = *hull.getConvexPolyhedron();
    std::vector<Plane> planes;
    for (int i = 0; i < polyhedron.m_faces.size(); ++i) {
        const btScalar* face = polyhedron.m_faces[i].m_plane;
        planes.push_back({btVector3(face[0], face[1], face[2]), -face[3]});
    }
    return throughPadded(planes, hull.getMargin(), ray);
}

/// The nearer meeting, ahead of the start, with a ball about `center`, for a ray that starts outside it.
std::optional<LocalTouch> throughBall(const btVector3& center, btScalar radius, const Ray& ray) {
    const btVector3 offset = ray.from - center;
    const btScalar along = offset.dot(ray.direction);
    const btScalar spare = offset.length2() - radius * radius;
    const btScalar discriminant = along * along - spare;
    if (along > 0 || discriminant < 0) return std::nullopt;
    const btScalar t = -along - std::sqrt(discriminant);
    return LocalTouch{t, (ray.at(t) - center) / radius};
}

std::optional<LocalTouch> throughCapsule(const btCapsuleShape& capsule, const Ray& ray) {
    const int length = capsule.getUpAxis();
    const btScalar radius = capsule.getRadius();
    const btScalar half = capsule.getHalfHeight();
    btVector3 axis(0, 0, 0);
    axis[length] = 1;

    const btVector3 nearest = axis * std::clamp(ray.from[length], -half, half);
    if (ray.from.distance2(nearest) <= radius * radius) return std::nullopt;

    std::optional<LocalTouch> first;
    const auto consider = [&](const std::optional<LocalTouch>& touch) {
        if (touch && touch->t <= ray.distance && (!first || touch->t < first->t)) first = touch;
    };
    consider(throughBall(axis * half, radius, ray));
    consider(throughBall(-axis * half, radius, ray));
    // The side, where it lies between the two caps.
    const btVector3 across = ray.from - axis * ray.from[length];
    const btVector3 sideways = ray.direction - axis * ray.direction[length];
    const btScalar a = sideways.length2();
    const btScalar b = across.dot(sideways);
    const btScalar discriminant = b * b - a * (across.length2() - radius * radius);
    if (a > 0 && discriminant >= 0) {
        const btScalar t = (-b - std::sqrt(discriminant)) / a;
        if (t > 0 && std::abs(ray.at(t)[length]) <= half) consider(LocalTouch{t, (across + sideways * t) / radius});
    }
    return first;
}

std::optional<LocalTouch> throughTriangles(const btBvhTriangleMeshShape& mesh, const Ray& ray) {
    struct Nearest : btTriangleCallback {
        explicit Nearest(const Ray& ray) : ray(ray) {}

        /// A point of a triangle's plane inside it, or on its edges.
        void processTriangle(btVector3* corners, int, int) override {
            const btVector3 edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
            const btVector3 across = ray.direction.cross(edge2);
            const btScalar determinant = edge1.dot(across);
            if (determinant == 0) return;
            const btVector3 offset = ray.from - corners[0];
            const btScalar u = offset.dot(across) / determinant;
            const btVector3 up = offset.cross(edge1);
            const btScalar v = ray.direction.dot(up) / determinant;
            const btScalar t = edge2.dot(up) / determinant;
            // A little past the edges, so that no ray slips between two triangles that share one.
            constexpr btScalar EDGE = 1e-7;
            if (u < -EDGE || v < -EDGE || u + v > 1 + EDGE || t <= 0 || t > (first ? first->t : ray.distance)) return;
            const btVector3 normal = edge1.cross(edge2).normalized();
            first = LocalTouch{t, normal.dot(ray.direction) < 0 ? normal : -normal};
        }

        const Ray& ray;
        std::optional<LocalTouch> first;
    } nearest(ray);
    const_cast<btBvhTriangleMeshShape&>(mesh).performRaycast(&nearest, ray.from, ray.at(ray.distance));
    return nearest.first;
}

/// Nothing when only the general search can tell.
std::optional<std::optional<LocalTouch>> through(const btCollisionShape& shape, const Ray& ray) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: return throughBox(static_cast<const btBoxShape&>(shape), ray);
        case CONVEX_HULL_SHAPE_PROXYTYPE: return throughHull(static_cast<const btPolyhedralConvexShape&>(shape), ray);
        case CAPSULE_SHAPE_PROXYTYPE: return throughCapsule(static_cast<const btCapsuleShape&>(shape), ray);
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
            if (ray.from.length2() <= radius * radius) return std::optional<LocalTouch>();
            std::optional<LocalTouch> touch = throughBall({0, 0, 0}, radius, ray);
            if (touch && touch->t > ray.distance) touch.reset();
            return touch;
        }
        case TRIANGLE_MESH_SHAPE_PROXYTYPE:
            return throughTriangles(static_cast<const btBvhTriangleMeshShape&>(shape), ray);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::optional<SweepTouch>> rayHit(const btCollisionShape& shape, const btTransform& pose,
                                                const btVector3& from, const btVector3& direction, btScalar distance) {
    const Ray local{pose.invXform(from), direction * pose.getBasis(), distance};
    const std::optional<std::optional<LocalTouch>> answer = through(shape, local);
    if (!answer) return std::nullopt;
    const std::optional<LocalTouch>& touch = *answer;
    if (!touch) return std::optional<SweepTouch>();
    return std::optional<SweepTouch>(
        SweepTouch{touch->t, from + direction * touch->t, pose.getBasis() * touch->normal});
}

}  // namespace qm
