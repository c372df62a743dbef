/*
 * Compares capsuleBoxGap, a direct way to find the gap between a capsule and a box, with the
 * general search in gapBetween. The direct way may decline to answer, so one test asks that its
 * answers be right and frequent, and the other fixes in which positions it answers.
 */
#include "platform/physics/detail/capsule_contacts.h"

#include <gtest/gtest.h>

#include "random_pose.h"

namespace qm {
namespace {

btTransform at(const btVector3& place, const btQuaternion& turn = btQuaternion::getIdentity()) {
    return btTransform(turn, place);
}

// The direct way must agree with the general search wherever it answers, and must answer in most places.
TEST(CapsuleContacts, AgreeWithTheGeneralSearch) {
    Random random(7);
    int answered = 0;
    constexpr int CASES = 3000;
    for (int i = 0; i < CASES; ++i) {
        const btCapsuleShape capsule(random.range(0.05f, 0.5f), random.range(0.0f, 1.2f));
        btBoxShape box({random.range(0.05f, 3.0f), random.range(0.05f, 3.0f), random.range(0.05f, 3.0f)});
        box.setMargin(random.range(0.0f, 0.04f));
        const btTransform capsulePose = anyPose(random, 3), boxPose = anyPose(random, 1);
        const auto direct = capsuleBoxGap(capsule, capsulePose, box, boxPose);
        // Declining is allowed here; the count after the loop sees to it that at least three in
        // four are answered.
        if (!direct) continue;
        ++answered;
        const Gap general = gapBetween(capsule, capsulePose, box, boxPose);
        ASSERT_NEAR(direct->distance, general.distance, 1e-5) << i;
        ASSERT_LT(direct->normalOnB.distance(general.normalOnB), 1e-3) << i;
        ASSERT_LT(direct->pointOnB.distance(general.pointOnB), 1e-3) << i;
    }
    EXPECT_GT(answered, CASES * 3 / 4);
}

TEST(CapsuleContacts, LeaveToTheGeneralSearchWhatHasNoSingleNearestPoint) {
    const btCapsuleShape capsule(0.2, 1);
    btBoxShape floor({10, 0.5, 10});
    floor.setMargin(0.004);
    const btTransform below = at({0, -0.5, 0});
    struct Case {
        const char* what;
        btTransform pose;
        bool answered;
        btScalar distance;
    };
    // A capsule stands along y by default, so a quarter turn about z lays it flat along x.
    const btQuaternion lying(btVector3(0, 0, 1), SIMD_HALF_PI);
    const btQuaternion leaning(btVector3(0, 0, 1), 0.3);
    for (const Case& test : {
             // The capsule reaches 0.5 + 0.2 = 0.7 down from its centre and the floor's top is at
             // 0, so at 0.71 the gap is 0.01. Lying down, its whole side is equally near; at 0.2
             // its axis itself enters the box.
             Case{"standing on it", at({0, 0.71, 0}), true, 0.01},
             Case{"leaning over its edge", at({10.1, 0.9, 0}, leaning), true, 0},
             Case{"lying on it", at({0, 0.25, 0}, lying), false, 0},
             Case{"sunk into it", at({0, 0.2, 0}), false, 0},
         }) {
        const auto gap = capsuleBoxGap(capsule, test.pose, floor, below);
        EXPECT_EQ(gap.has_value(), test.answered) << test.what;
        // A distance of 0 in the table means that only the fact of an answer is checked.
        if (gap && test.distance > 0) {
            EXPECT_NEAR(gap->distance, test.distance, 1e-9) << test.what;
        }
    }
}

}  // namespace
}  // namespace qm
