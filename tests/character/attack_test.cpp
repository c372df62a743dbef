/*
 * Lets the dog swipe at crates and checks the push, the reach, the cooldown and the scoring. Each
 * test places a crate in front of the dog, presses H and reads what became of the crate. Crates
 * are destroyed between rows, so that an old one is not in the way of the next.
 */
#include <gtest/gtest.h>

#include "flow/scoring/points_on_collision.h"
#include "yard.h"

namespace qm {
namespace {

// The crate is 0.3 m wide and stands on the ground; z is its centre, so its near face is 0.15 m
// closer to the dog. Doubled braces come out of fmt as single ones.
Object& placeCrate(Yard& yard, float mass, float z) {
    return *yard.load(fmt::format(
        "- {{layer: Props, at: [0, 0.15, {}], Body: {{mass: {}}}, BoxCollider: {{size: [0.3, 0.3, 0.3]}}}}", z, mass));
}

TEST(Attack, ScalesItsPushWithTheMass) {
    struct Case {
        float mass, force;  // the force as a multiple of the dog's
    };
    Yard yard;
    // A force acting for one physics step adds force / mass * step. In units of the dog's own
    // force times the step, the rows expect speeds of 1, 2, 1 and 0.4.
    for (const Case& row : {Case{0.1f, 0.1f}, {0.5f, 1}, {5, 5}, {25, 10}}) {
        Object& crate = placeCrate(yard, row.mass, 0.8f);
        // The wait also outlasts the cooldown of the previous row's swipe.
        yard.wait(0.5s).press(Key::H);
        const float speed = yard.entry().attackStats->force * row.force / row.mass * Time::PHYSICS_STEP;
        EXPECT_NEAR(crate.get<Body>()->velocity().z, speed, 0.35f) << row.mass << " kg";
        crate.destroy();
    }
}

TEST(Attack, ReachesFromTheNoseToAboutAMetre) {
    Yard yard;
    // The near faces are at 0.44, 0.95 and 1.15 m, so the reach ends between the last two.
    for (const auto& [z, reached] : {std::pair{0.59f, true}, {1.1f, true}, {1.3f, false}, {-0.7f, false}}) {
        Object& crate = placeCrate(yard, 1, z);
        yard.wait(0.5s).press(Key::H).wait(1s);
        EXPECT_EQ(std::abs(crate.position().z - z) > 1.5f, reached) << z;
        crate.destroy();
    }
}

TEST(Attack, WaitsOutItsCooldownAndHandsTheLegsBack) {
    Yard yard;
    yard.press(Key::H).wait(0.2s);
    EXPECT_TRUE(yard.showing().starts_with("swipe"));
    // Placed after the first swipe, so that any movement must come from a later one.
    Object& crate = placeCrate(yard, 1, 0.8f);
    yard.press(Key::H).wait(0.25s);
    EXPECT_NEAR(crate.position().z, 0.8f, 0.01f);
    yard.press(Key::H).hold(Key::W, 1s);
    EXPECT_GT(crate.position().z, 2);
    yard.wait(0.5s);
    EXPECT_EQ(yard.showing(), "idle");
}

TEST(Attack, CrashesAPropOnlyWhenItsMasksAndStrengthSaySo) {
    struct Case {
        LayerMask instant, conditional;
        float threshold;
        bool crashes;
    };
    Yard yard;
    yard.entry().attackStats->setForce(450);  // a strength of 3
    const LayerMask dog = LayerMask::of({yard.dog().layer()});
    // The instant mask ignores the threshold of 9. The conditional one needs a strength above it:
    // 3 beats 2.9 but not 3. With neither mask, even a threshold of 0 scores nothing.
    for (const Case& row : {Case{dog, {}, 9, true}, {{}, dog, 2.9f, true}, {{}, dog, 3, false}, {{}, {}, 0, false}}) {
        Object& vase = placeCrate(yard, 1, 0.8f);
        const Ref<PointsOnCollision> points = vase.add<PointsOnCollision>([&](PointsOnCollision& prop) {
            prop.instantPointsMask = row.instant;
            prop.conditionalPointsMask = row.conditional;
            prop.minVelocityToConditionalPoints = row.threshold;
        });
        yard.wait(0.5s).press(Key::H);
        EXPECT_EQ(points->hasScored(), row.crashes) << row.threshold;
        vase.destroy();
    }
}

}  // namespace
}  // namespace qm
