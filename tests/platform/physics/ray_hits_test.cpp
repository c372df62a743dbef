/*
 * Checks the direct ray cast of a collision volume against its general sweep, over random poses of
 * six kinds of shape, and then against a plain box with known answers. A sweep of a sphere without
 * radius stands in for the ray, so both ways should give the same distance, point and normal.
 */
#include "platform/physics/detail/ray_hits.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "random_pose.h"

namespace qm {
namespace {

/// A lumpy ball of rings and columns, neither convex nor smooth.
MeshPtr rock(Random& random) {
    constexpr int RINGS = 6, COLUMNS = 8;
    Mesh mesh;
    for (int ring = 0; ring <= RINGS; ++ring) {
        for (int column = 0; column < COLUMNS; ++column) {
            const float up = PI * float(ring) / RINGS, around = 2 * PI * float(column) / COLUMNS;
            const Vec3 direction(std::sin(up) * std::cos(around), std::cos(up), std::sin(up) * std::sin(around));
            // Each corner gets a distance of its own, even the eight of a pole ring, which share
            // one direction and so lie strung along the axis.
            mesh.vertices.push_back({direction * random.range(0.6f, 1.0f)});
        }
    }
    auto& indices = mesh.parts.emplace_back();
    for (std::uint32_t ring = 0; ring < RINGS; ++ring) {
        for (std::uint32_t column = 0; column < COLUMNS; ++column) {
            // The remainder closes the ring: in ring 0, column 7 has a = 7 and b = 0, which gives
            // the triangles 7, 0, 15 and 0, 8, 15.
            const std::uint32_t a = ring * COLUMNS + column, b = ring * COLUMNS + (column + 1) % COLUMNS;
            indices.insert(indices.end(), {a, b, a + COLUMNS, b, b + COLUMNS, a + COLUMNS});
        }
    }
    mesh.recalculateBounds();
    return std::make_shared<const Mesh>(std::move(mesh));
}

// The direct way must agree with the general search: a ray is a sweep of a point. Boxes and hulls are a little
// rounder at their edges for the search, so a ray that only grazes one may meet it in one way and not the other.
TEST(RayHits, AgreeWithTheGeneralSearch) {
    using enum ColliderShape::Kind;
    Random random(11);
    const MeshPtr mesh = rock(random);
    const btSphereShape point(0);
    // Hull and Triangles are given the same rock, once as a convex shape and once with its
    // hollows.
    for (const ColliderShape& shape :
         {ColliderShape{Box, {0.3f, 1.2f, 0.05f}}, ColliderShape{Sphere, {0.7f, 0.7f, 0}},
          ColliderShape{Capsule, {0.3f, 1.1f, 0}}, ColliderShape{Cylinder, {0.5f, 0.4f, 0}},
          ColliderShape{Hull, {1.5f, 0.8f, 1}, {}, {}, mesh},
          ColliderShape{Triangles, {1.5f, 0.8f, 1}, {}, {}, mesh}}) {
        const CollisionVolume volume(shape);
        constexpr int CASES = 2000;
        int hits = 0, disagreements = 0;
        std::string worst;
        for (int i = 0; i < CASES; ++i) {
            const btTransform pose = anyPose(random, 0.5);
            const btVector3 from = anyPose(random, 3).getOrigin();
            // Aims at a spot within 0.6 of the shape's origin on each axis, so that many rays hit
            // while others pass by.
            const btVector3 direction = (pose.getOrigin() + anyPose(random, 0.6f).getOrigin() - from).normalized();
            const btScalar distance = random.range(0.5f, 6.0f);
            const auto direct = volume.castRay(pose, from, direction, distance);
            const auto general =
                volume.sweep(pose, point, btTransform(btQuaternion::getIdentity(), from), direction, distance);
            hits += direct.has_value();
            // Two misses agree. Two hits must also match in distance and point, and their normals
            // may differ by about 8 degrees. Comparing has_value first makes it certain that
            // general is set wherever it is read.
            const bool agree = direct.has_value() == general.has_value() &&
                               (!direct || (std::abs(direct->distance - general->distance) < 1e-3 &&
                                            direct->point.distance(general->point) < 2e-3 &&
                                            direct->normal.dot(general->normal) > 0.99));
            // Only the first disagreement is kept for the message, with -1 for a miss.
            if (!agree && ++disagreements == 1) {
                worst = fmt::format("case {}: {} against {}", i, direct ? direct->distance : -1,
                                    general ? general->distance : -1);
            }
        }
        const int kind = static_cast<int>(shape.kind);
        // Over 400 of the 2000 rays must hit, so that agreement does not come from misses alone,
        // and fewer than 20 may disagree, which leaves room for grazes.
        EXPECT_GT(hits, CASES / 5) << "kind " << kind;
        EXPECT_LT(disagreements, CASES / 100) << "kind " << kind << ", first " << worst;
    }
}

TEST(RayHits, MeetNothingThatTheyStartInsideOrPassBy) {
    // The box reaches 1 from its middle on each axis. The rays that must miss start at the middle,
    // 2 mm inside a face, and beyond the box heading away.
    const CollisionVolume box(ColliderShape{ColliderShape::Kind::Box, {1, 1, 1}});
    const btTransform pose = btTransform::getIdentity();
    const btVector3 along(1, 0, 0);
    EXPECT_FALSE(box.castRay(pose, {0, 0, 0}, along, 5));
    EXPECT_FALSE(box.castRay(pose, {-0.998, 0.5, 0}, along, 5));
    EXPECT_FALSE(box.castRay(pose, {2, 0, 0}, along, 5));
    const auto hit = box.castRay(pose, {-3, 0.5, 0}, along, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2, 1e-9);
    EXPECT_NEAR(hit->normal.distance(-along), 0, 1e-9);
    // The face is 2 away, so a reach of 1.9 ends before it.
    EXPECT_FALSE(box.castRay(pose, {-3, 0.5, 0}, along, 1.9));
}

}  // namespace
}  // namespace qm
