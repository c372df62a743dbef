#include <thread>

#include <gtest/gtest.h>

#include "platform/physics/detail/collision_volume.h"

namespace qm {
namespace {

MeshPtr wedge() {
    Mesh mesh;
    for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, 0.5f, 1)}) {
        mesh.vertices.push_back({corner});
    }
    mesh.parts.push_back({0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 4, 2, 2, 4, 3, 3, 4, 1});
    mesh.recalculateBounds();
    return std::make_shared<const Mesh>(std::move(mesh));
}

ColliderShape hull(const MeshPtr& mesh, Vec3 scale) {
    return {.kind = ColliderShape::Kind::Hull, .halfSize = scale, .mesh = mesh};
}

/// The corners of a hull, as built.
std::vector<btVector3> corners(const CollisionVolume& volume) {
    const auto& shape = static_cast<const btConvexHullShape&>(*volume.convex());
    return {shape.getPoints(), shape.getPoints() + shape.getNumPoints()};
}

// Whether a worker has built it, is building it or never began, the cache hands out the prepared volume for the very
// shape that it was prepared for, and it is the one that the shape makes.
TEST(VolumeCache, HandsOutThePreparedVolumeForItsVeryShape) {
    const MeshPtr mesh = wedge();
    const ColliderShape shape = hull(mesh, {1.25f, 0.8f, 2});
    const std::vector<btVector3> fresh = corners(CollisionVolume(shape));
    for (const char* builder : {"a worker, first", "a worker, racing", "nobody"}) {
        SCOPED_TRACE(builder);
        VolumeCache cache;
        const std::shared_ptr<VolumeAhead> ahead = cache.prepare(shape);
        std::thread worker;
        if (builder[2] == 'w') worker = std::thread([&] { ahead->build(); });
        if (std::string_view(builder).ends_with("first")) worker.join();
        std::shared_ptr<const CollisionVolume> volume = cache.get(shape);
        if (worker.joinable()) worker.join();
        EXPECT_EQ(corners(*volume), fresh);
        EXPECT_EQ(cache.get(shape), volume);
        // Once taken, the prepared volume is the cache's to keep or let go of, as any other.
        const std::weak_ptr<const CollisionVolume> kept = volume;
        volume.reset();
        EXPECT_TRUE(kept.expired());
    }
}

// A shape that the cache counts as equal, but a hair larger, makes other corners: it builds its own and leaves the
// prepared volume to its shape. A volume in use goes first, as it always has.
TEST(VolumeCache, PreparedVolumeIsOnlyForItsOwnShape) {
    const MeshPtr mesh = wedge();
    const ColliderShape shape = hull(mesh, Vec3(1));
    const ColliderShape larger = hull(mesh, Vec3(1.00001f));
    ASSERT_NE(corners(CollisionVolume(larger)), corners(CollisionVolume(shape)));
    VolumeCache cache;
    const std::shared_ptr<VolumeAhead> ahead = cache.prepare(shape);
    std::shared_ptr<const CollisionVolume> own = cache.get(larger);
    EXPECT_EQ(corners(*own), corners(CollisionVolume(larger)));
    EXPECT_EQ(cache.get(shape), own) << "the one in use";
    own.reset();
    EXPECT_EQ(corners(*cache.get(shape)), corners(CollisionVolume(shape)));
}

}  // namespace
}  // namespace qm
