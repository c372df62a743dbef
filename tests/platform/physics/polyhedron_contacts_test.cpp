#include "platform/physics/detail/polyhedron_contacts.h"

#include <memory>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <gtest/gtest.h>

#include "platform/physics/detail/dynamics.h"
#include "platform/physics/detail/gap.h"
#include "random_pose.h"

namespace qm {
namespace {

/// A lump of a few corners, leaned and stretched on its own axes as a scaled prop is.
std::unique_ptr<btConvexHullShape> anyHull(Random& random) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < 8; ++i) {
        hull->addPoint({random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)}, false);
    }
    hull->setMargin(random.range(0.0f, 0.04f));
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();
    hull->setLocalScaling({random.range(0.3f, 2.0f), random.range(0.3f, 2.0f), random.range(0.3f, 2.0f)});
    return hull;
}

std::unique_ptr<btPolyhedralConvexShape> anyPiece(Random& random) {
    if (random.range(0.0f, 1.0f) < 0.5f) return anyHull(random);
    auto box = std::make_unique<btBoxShape>(
        btVector3(random.range(0.05f, 1.0f), random.range(0.05f, 1.0f), random.range(0.05f, 1.0f)));
    box->setMargin(random.range(0.0f, 0.04f));
    box->initializePolyhedralFeatures();
    return box;
}

btScalar paddingOf(const btPolyhedralConvexShape& shape) {
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? 0 : shape.getMargin();
}

/// One pair kept for a whole run of poses, as the world keeps it while the two move, so that the way the last gap
/// took is put to the test where the pieces have since jumped far, turned or swapped sides.
struct Pair {
    Pair(btCollisionDispatcher& dispatcher, btCollisionShape& shapeA, btCollisionShape& shapeB)
        : dispatcher(dispatcher) {
        a.setCollisionShape(&shapeA);
        b.setCollisionShape(&shapeB);
        const btCollisionObjectWrapper wrapA(nullptr, &shapeA, &a, a.getWorldTransform(), -1, -1);
        const btCollisionObjectWrapper wrapB(nullptr, &shapeB, &b, b.getWorldTransform(), -1, -1);
        algorithm = dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    ~Pair() {
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }

    int contactsAt(const btTransform& poseA, const btTransform& poseB) {
        a.setWorldTransform(poseA);
        b.setWorldTransform(poseB);
        const btCollisionObjectWrapper wrapA(nullptr, a.getCollisionShape(), &a, poseA, -1, -1);
        const btCollisionObjectWrapper wrapB(nullptr, b.getCollisionShape(), &b, poseB, -1, -1);
        btManifoldResult result(&wrapA, &wrapB);
        algorithm->processCollision(&wrapA, &wrapB, btDispatcherInfo(), &result);
        btManifoldArray manifolds;
        algorithm->getAllContactManifolds(manifolds);
        return manifolds[0]->getNumContacts();
    }

    btCollisionDispatcher& dispatcher;
    btCollisionObject a, b;
    btCollisionAlgorithm* algorithm = nullptr;
};

/// A way a little off the given one, as the last step's gap is from this one's, or any way at all.
btVector3 anyGuess(Random& random, const btVector3& near) {
    const btVector3 off(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
    switch (static_cast<int>(random.range(0.0f, 3.0f))) {
        case 0: return near + off * 0.05;
        case 1: return off;
        default: return {0, 0, 0};
    }
}

// Searched for from a guess, the gap between two pieces, a capsule or a ball and a piece, or any of them and a
// triangle, is the one that the general search finds, whether the guess is near, far off or none.
TEST(PolyhedronContacts, GapsFromAGuessAgreeWithTheGeneralSearch) {
    Random random(13);
    int answered = 0;
    int untold = 0;
    int wide = 0;
    for (int run = 0; run < 4000; ++run) {
        // A capsule's core is a segment and a ball's a point, and the margin of either all of its thickness.
        std::unique_ptr<btConvexShape> shapeA;
        if (run % 8 == 3) {
            shapeA = std::make_unique<btCapsuleShape>(random.range(0.05f, 0.5f), random.range(0.0f, 1.2f));
        } else if (run % 8 == 7) {
            shapeA = std::make_unique<btSphereShape>(random.range(0.05f, 0.5f));
        } else {
            shapeA = anyPiece(random);
        }
        std::unique_ptr<btConvexShape> shapeB;
        if (run % 3 == 0) {
            const auto corner = [&] {
                return btVector3(random.range(-2.0f, 2.0f), random.range(-0.3f, 0.3f), random.range(-2.0f, 2.0f));
            };
            auto triangle = std::make_unique<btTriangleShape>(corner(), corner(), corner());
            triangle->setMargin(0);
            shapeB = std::move(triangle);
        } else {
            shapeB = anyPiece(random);
        }
        btTransform poseA = anyPose(random, 1.5);
        const btTransform poseB = anyPose(random, 0.5);
        const Gap first = gapBetween(*shapeA, poseA, *shapeB, poseB);
        poseA.setOrigin(poseA.getOrigin() + first.normalOnB * (random.range(-0.02f, 0.1f) - first.distance));

        const Gap general = gapBetween(*shapeA, poseA, *shapeB, poseB);
        // Half the searches need only tell whether the gap is wider than some distance.
        const btScalar enough = run % 2 == 0 ? BT_LARGE_FLOAT : random.range(-0.01f, 0.08f);
        const std::optional<Gap> found =
            searchFrom(anyGuess(random, general.normalOnB), *shapeA, poseA, *shapeB, poseB, enough);
        const btScalar cores = general.distance + shapeA->getMargin() + shapeB->getMargin();
        // Cores that overlap are never told, and nearly all that are well apart are.
        if (cores < 0) {
            ASSERT_FALSE(found) << run;
        }
        untold += cores > 1e-3 && !found;
        if (!found) continue;
        ++answered;
        const Gap& guessed = *found;
        if (guessed.distance > enough) {
            // One too wide is told so, at no more than its width.
            ASSERT_GT(general.distance, enough - 1e-6) << run;
            ASSERT_LT(guessed.distance, general.distance + 1e-6) << run;
            ++wide;
            continue;
        }
        ASSERT_NEAR(guessed.distance, general.distance, 1e-6) << run;
        ASSERT_LT(guessed.normalOnB.distance(general.normalOnB), 1e-3) << run;
        // Where faces or edges lie side by side, any point between them is nearest.
        const btScalar along = (guessed.pointOnB - general.pointOnB).dot(general.normalOnB);
        ASSERT_NEAR(along, 0, 1e-4) << run;
    }
    EXPECT_GT(answered, 2000);
    EXPECT_LT(untold, 40);
    EXPECT_GT(wide, 500);
}

// Telling two pieces apart by a plane must never part two that the general search finds within touching distance.
TEST(PolyhedronContacts, PiecesWithinTouchingDistanceAlwaysMeet) {
    Dynamics world;  // which sets up the dispatcher and the distance at which surfaces touch
    auto& dispatcher = static_cast<btCollisionDispatcher&>(*world.getDispatcher());
    Random random(11);
    int near = 0;
    int apart = 0;
    for (int run = 0; run < 200; ++run) {
        // A box meets a box in Bullet's way.
        const std::unique_ptr<btPolyhedralConvexShape> shapeA = anyHull(random), shapeB = anyPiece(random);
        Pair pair(dispatcher, *shapeA, *shapeB);
        const btScalar padding = paddingOf(*shapeA) + paddingOf(*shapeB);
        for (int move = 0; move < 40; ++move) {
            btTransform poseA = anyPose(random, 1.5);
            const btTransform poseB = anyPose(random, 0.5);
            // Most moves bring the two to within a few centimetres of touching, where a plane is the least sure.
            if (move % 4 != 0) {
                const Gap gap = gapBetween(*shapeA, poseA, *shapeB, poseB);
                const btScalar wanted = random.range(-0.03f, 0.05f);
                poseA.setOrigin(poseA.getOrigin() + gap.normalOnB * (wanted - gap.distance - padding));
            }
            const int contacts = pair.contactsAt(poseA, poseB);
            const btScalar distance = gapBetween(*shapeA, poseA, *shapeB, poseB).distance + padding;
            // Right at the edge the two ways may round differently.
            if (distance < gContactBreakingThreshold - 1e-3) {
                ++near;
                ASSERT_GT(contacts, 0) << "run " << run << " move " << move << " distance " << distance;
            } else if (distance > gContactBreakingThreshold + 1e-3) {
                ++apart;
                EXPECT_EQ(contacts, 0) << "run " << run << " move " << move << " distance " << distance;
            }
        }
    }
    // Both sides are well tried.
    EXPECT_GT(near, 1000);
    EXPECT_GT(apart, 1000);
}

// The same for a triangle of a mesh, by its own plane or those through its edges: a piece that overlaps it, over its
// face or past an edge or a corner, meets it.
TEST(PolyhedronContacts, PiecesThatOverlapATriangleMeetIt) {
    Dynamics world;
    auto& dispatcher = static_cast<btCollisionDispatcher&>(*world.getDispatcher());
    Random random(12);
    int overlapping = 0;
    for (int run = 0; run < 100; ++run) {
        btTriangleMesh triangles;
        const auto corner = [&] {
            return btVector3(random.range(-2.0f, 2.0f), random.range(-0.3f, 0.3f), random.range(-2.0f, 2.0f));
        };
        const btVector3 corners[3] = {corner(), corner(), corner()};
        triangles.addTriangle(corners[0], corners[1], corners[2]);
        btBvhTriangleMeshShape mesh(&triangles, true);
        btTriangleShape alone(corners[0], corners[1], corners[2]);
        alone.setMargin(0);
        const std::unique_ptr<btPolyhedralConvexShape> piece = anyPiece(random);
        Pair pair(dispatcher, *piece, mesh);
        const btScalar padding = paddingOf(*piece);
        for (int move = 0; move < 40; ++move) {
            btTransform pose = anyPose(random, 2);
            const btTransform meshPose = anyPose(random, 0.2);
            const Gap gap = gapBetween(*piece, pose, alone, meshPose);
            pose.setOrigin(pose.getOrigin() + gap.normalOnB * (random.range(-0.03f, 0.0f) - gap.distance - padding));
            const btScalar distance = gapBetween(*piece, pose, alone, meshPose).distance + padding;
            const int contacts = pair.contactsAt(pose, meshPose);
            if (distance < -1e-3) {
                ++overlapping;
                ASSERT_GT(contacts, 0) << "run " << run << " move " << move << " distance " << distance;
            }
        }
    }
    EXPECT_GT(overlapping, 1000);
}

}  // namespace
}  // namespace qm
