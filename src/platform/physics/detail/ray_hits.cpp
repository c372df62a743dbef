#include "platform/physics/detail/ray_hits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

/// Where a ray enters the space inside planes that face outwards, if it enters ahead of its start and within its
/// reach. A plane is a normal and its distance `offset` from the origin along it.
template <class Planes>
std::optional<LocalTouch> throughPlanes(const Ray& ray, Planes planes) {
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    btVector3 normal(0, 0, 0);
    bool missed = false;
    planes([&](const btVector3& outwards, btScalar offset) {
        const btScalar beyond = outwards.dot(ray.from) - offset;
        const btScalar closing = outwards.dot(ray.direction);
        if (closing == 0) {
            missed = missed || beyond > 0;
            return;
        }
        const btScalar t = -beyond / closing;
        if (closing < 0 && t > enter) {
            enter = t;
            normal = outwards;
        } else if (closing > 0) {
            leave = std::min(leave, t);
        }
    });
    // Entering at 0 or before: it starts on the shape or inside it.
    if (missed || enter > leave || enter <= 0 || enter > ray.distance) return std::nullopt;
    return LocalTouch{enter, normal};
}

std::optional<LocalTouch> throughBox(const btBoxShape& box, const Ray& ray) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    return throughPlanes(ray, [&](auto plane) {
        for (int axis = 0; axis < 3; ++axis) {
            btVector3 outwards(0, 0, 0);
            outwards[axis] = 1;
            plane(outwards, half[axis]);
            plane(-outwards, half[axis]);
        }
    });
}

std::optional<LocalTouch> throughHull(const btPolyhedralConvexShape& hull, const Ray& ray) {
    // The margin lies around the faces.
    const btConvexPolyhedron& polyhedron = *hull.getConvexPolyhedron();
    const btScalar margin = hull.getMargin();
    return throughPlanes(ray, [&](auto plane) {
        for (int i = 0; i < polyhedron.m_faces.size(); ++i) {
            const btScalar* face = polyhedron.m_faces[i].m_plane;
            plane(btVector3(face[0], face[1], face[2]), margin - face[3]);
        }
    });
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

std::optional<LocalTouch> through(const btCollisionShape& shape, const Ray& ray) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: return throughBox(static_cast<const btBoxShape&>(shape), ray);
        case CONVEX_HULL_SHAPE_PROXYTYPE: return throughHull(static_cast<const btPolyhedralConvexShape&>(shape), ray);
        case CAPSULE_SHAPE_PROXYTYPE: return throughCapsule(static_cast<const btCapsuleShape&>(shape), ray);
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
            if (ray.from.length2() <= radius * radius) return std::nullopt;
            const auto touch = throughBall({0, 0, 0}, radius, ray);
            return touch && touch->t <= ray.distance ? touch : std::nullopt;
        }
        case TRIANGLE_MESH_SHAPE_PROXYTYPE:
            return throughTriangles(static_cast<const btBvhTriangleMeshShape&>(shape), ray);
        default: throw std::logic_error("a ray cannot test this shape");
    }
}

}  // namespace

std::optional<SweepTouch> rayHit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                 const btVector3& direction, btScalar distance) {
    const Ray local{pose.invXform(from), direction * pose.getBasis(), distance};
    const std::optional<LocalTouch> touch = through(shape, local);
    if (!touch) return std::nullopt;
    return SweepTouch{touch->t, from + direction * touch->t, pose.getBasis() * touch->normal};
}

}  // namespace qm
