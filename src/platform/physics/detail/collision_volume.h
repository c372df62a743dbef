#pragma once

#include <array>
#include <atomic>
#include <future>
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

/// A volume built before it comes into play, by another thread, or on the spot if none has begun it by then.
class VolumeAhead {
public:
    explicit VolumeAhead(ColliderShape shape);

    /// Unless another thread has begun it.
    void build();
    /// Whether it was built from this very shape: one a hair larger would make another volume, and another game.
    bool isFor(const ColliderShape& other) const;
    /// Once: afterwards it holds the volume no more, and the cache alone says how long it lives.
    std::shared_ptr<const CollisionVolume> take();

private:
    ColliderShape shape;
    std::packaged_task<std::shared_ptr<const CollisionVolume>()> task;
    std::future<std::shared_ptr<const CollisionVolume>> result;
    std::atomic_flag claimed;
};

/// Hands out one volume for all equal shapes in use.
class VolumeCache {
public:
    std::shared_ptr<const CollisionVolume> get(const ColliderShape& shape);
    /// The volume that `get` will hand out for this shape, if none equal is in use by then; for as long as it is held.
    std::shared_ptr<VolumeAhead> prepare(const ColliderShape& shape);

private:
    using Key = std::tuple<ColliderShape::Kind, const Mesh*, std::array<long, 3>>;

    static Key keyOf(const ColliderShape& shape);
    std::shared_ptr<const CollisionVolume> takeAhead(const Key& key, const ColliderShape& shape);

    std::map<Key, std::weak_ptr<const CollisionVolume>> volumes;
    std::map<Key, std::weak_ptr<VolumeAhead>> ahead;
    std::size_t purgeAt = 256;
};

}  // namespace qm
