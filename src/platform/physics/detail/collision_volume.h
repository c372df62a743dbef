#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/physics/collider_shape.h"
#include "platform/physics/detail/bullet.h"

namespace qm {

/// Where a moving shape first touches a volume.
struct SweepTouch {
    btScalar distance;
    btVector3 point;
    btVector3 normal;
};

/// The collision geometry of a shape, centred on its own middle. Equal shapes share one.
class CollisionVolume {
public:
    explicit CollisionVolume(const ColliderShape& shape);

    btCollisionShape& geometry() const { return *solid; }
    /// Null for triangles.
    const btConvexShape* convex() const;
    /// A ball or a capsule.
    bool isRound() const;
    /// A convex volume, scaled about its middle.
    btUniformScalingShape shrunk(btScalar scale) const { return {static_cast<btConvexShape*>(solid.get()), scale}; }

    /// From the origin of the shape's mesh to the volume's middle.
    const btVector3& offset() const { return middle; }
    /// The radius of a ball around the middle that stays inside.
    btScalar innerRadius() const { return inner; }
    /// In proportion to the space it takes up.
    btScalar bulk() const;

    bool overlaps(const btTransform& pose, const btConvexShape& other, const btTransform& otherPose) const;
    /// Where a ray along a unit direction meets it. Nothing that it starts inside counts.
    std::optional<SweepTouch> castRay(const btTransform& pose, const btVector3& from, const btVector3& direction,
                                      btScalar distance) const;
    /// Moves `other` along a unit direction. Nothing that it starts inside counts.
    std::optional<SweepTouch> sweep(const btTransform& pose, const btConvexShape& other, const btTransform& start,
                                    const btVector3& direction, btScalar distance) const;

private:
    void makeBox(const btVector3& halfSize);
    void makeHull(const std::vector<btVector3>& points);
    void makeTriangles(const Mesh& mesh, Vec3 scale);
    template <class Visit>
    void forEachPiece(const btTransform& pose, const Aabb& near, Visit visit) const;

    MeshPtr source;  // kept alive because its address is a key of the cache
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> solid;
    btVector3 middle{0, 0, 0};
    btScalar inner = 0;
};

/// Hands out one volume for all equal shapes in use.
class VolumeCache {
public:
    std::shared_ptr<const CollisionVolume> get(const ColliderShape& shape);

private:
    using Key = std::tuple<ColliderShape::Kind, const Mesh*, std::array<long, 3>>;

    std::map<Key, std::weak_ptr<const CollisionVolume>> volumes;
    std::size_t purgeAt = 256;
};

}  // namespace qm
