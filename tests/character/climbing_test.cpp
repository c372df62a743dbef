/*
 * Sends the dog up, down and off a ladder that leans on a tower, and checks where it ends up and
 * which state it is in. The tests share one layout and one way of getting on, then differ in the
 * keys that follow.
 */
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "yard.h"

namespace qm {
namespace {

using Mode = MoveState::moveState;

// The tower's front face is at z = 4 - 2 = 2, where the ladder stands, and its roof is at y = 3.
// The exit is relative to the ladder, so it lies at (0, 3, 2.6) in the world.
const std::string TOWER = R"(
- {name: Tower, layer: Walls, at: [0, 1.5, 4], BoxCollider: {size: [4, 3, 4]}}
- {name: Ladder, prefab: ladder_zone, at: [0, 0, 2], with: {top: [0, 2.6, 0], exit: [0, 3, 0.6]}}
)";

// Returns with W still down; a caller that wants the dog to stop or turn back must release it.
void mount(Yard& yard) {
    feed::keyDown(Key::W);
    yard.waitUntil(
        "the dog is on the ladder", [&] { return yard.dog().position().y > 1; }, 4s);
}

TEST(Climbing, FollowsTheStickUpAndOverTheTop) {
    Yard yard(TOWER);
    mount(yard);
    feed::keyUp(Key::W);
    yard.wait(0.3s);
    const Vec3 resting = yard.dog().position();
    // Neither a jump nor a swipe may move the dog or change its clip on the ladder.
    yard.press(Key::Space).press(Key::H).wait(1s);
    EXPECT_LT(glm::distance(yard.dog().position(), resting), 1e-3f);
    EXPECT_EQ(yard.showing(), "climb");

    feed::keyDown(Key::W);
    yard.waitUntil(
        "the dog is over the top", [&] { return !yard.state().isClimbing; }, 3s);
    EXPECT_LT(glm::distance(yard.dog().position(), Vec3(0, 3, 2.6f)), 0.1f);
    // W is still held, so the dog walks on across the roof from the exit.
    yard.wait(0.5s);
    EXPECT_GT(yard.dog().position().z, 3.5f);
    EXPECT_NEAR(yard.dog().position().y, 3, 0.02f);
}

TEST(Climbing, DropsOffAtTheFootAndCanBackAway) {
    Yard yard(TOWER);
    mount(yard);
    feed::keyUp(Key::W);
    yard.hold(Key::S, 2s);
    EXPECT_EQ(yard.state().currentMoveState, Mode::Walk);
    EXPECT_LT(yard.dog().position().z, 0);
    EXPECT_NEAR(yard.dog().position().y, 0, 0.02f);
}

TEST(Climbing, TheLadderTakesNoDogForFourTenthsOfASecondAfterOne) {
    Yard yard(TOWER);
    mount(yard);
    feed::keyUp(Key::W);
    feed::keyDown(Key::S);
    yard.waitUntil(
        "the dog is off the ladder", [&] { return !yard.state().isClimbing; }, 3s);
    feed::keyUp(Key::S);
    const auto open = [] { return componentOn<Collider>("Ladder").enabled(); };
    // 0.4 s is 24 frames at 60 a second, so the collider is still off after 23.
    yard.frames(23);
    EXPECT_FALSE(open());
    yard.frames(1);
    EXPECT_TRUE(open()) << "on the frame that 0.4 s have passed";
}

TEST(Climbing, ADogThatArrivesMidSwipeGetsOnAtItsHeightAndWalksAfterwards) {
    Yard yard(TOWER);
    yard.press(Key::H);
    yard.dog().setPose({0.2f, 1.5f, 1.45f}, fromEuler({0, 20, 0}));
    yard.wait(1s);
    // The dog is drawn to the middle of the ladder, 0.18 m in front of it, but keeps its height of
    // 1.5.
    EXPECT_LT(glm::distance(yard.dog().position(), Vec3(0, 1.5f, 1.82f)), 0.05f);

    feed::keyDown(Key::W);
    yard.waitUntil(
            "the dog is over the top", [&] { return !yard.state().isClimbing; }, 3s)
        .wait(0.5s);
    EXPECT_EQ(yard.showing(), "run");
}

TEST(Climbing, NeedsADogThatCanClimb) {
    Yard yard(TOWER);
    yard.entry().stats->canClimb = false;
    yard.hold(Key::W, 2s);
    EXPECT_EQ(yard.state().currentMoveState, Mode::Walk);
    EXPECT_LT(yard.dog().position().y, 0.02f);
}

TEST(Climbing, ALevelLadderLosesNoDog) {
    Yard yard("- {prefab: ladder_zone, at: [0, 0, 2], with: {top: [0, 0.1, 2]}}");
    yard.hold(Key::W, 3s);
    // The length is finite only if all three coordinates are, so one check catches a NaN from the
    // nearly flat slope.
    EXPECT_TRUE(std::isfinite(glm::length(yard.dog().position())));
}

}  // namespace
}  // namespace qm
