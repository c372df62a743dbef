/*
 * Checks which notices reach an object when bodies touch, part or pass through triggers, and how
 * often. A test loads its scene onto the fixture's floor, adds a log to the objects it follows,
 * runs steps and takes the lines written. A log hears only what comes after it is added. Taking
 * empties its lines, so an expectation covers what has happened since the last take, while the
 * counts of stays keep growing.
 */
#include "physics_fixture.h"

namespace qm {
namespace {

using Contacts = PhysicsTest;
using Triggers = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST_F(Contacts, BeginAndEndOnceForBothSidesWithTheSpeedOfImpact) {
    game.load("- {name: Box, at: [0, 1.1, 0], Body: {}, BoxCollider: 0.2}");
    NoticeLog& box = watch("Box");
    NoticeLog& floor = watch("Floor");
    steps(200);
    EXPECT_TRUE(body("Box").isSleeping());
    EXPECT_THAT(box.take(), ElementsAre("enter Floor"));
    EXPECT_THAT(floor.take(), ElementsAre("enter Box"));
    // The box's underside falls 1 m, which gives sqrt(2 * 9.81 * 1) = 4.43 m/s, and one step of
    // 0.02 s changes the speed by about 0.2, hence the tolerance. The sign is that of the floor's
    // motion as seen from the box, so the floor gets the opposite.
    EXPECT_THAT(box.relativeVelocity, IsAbout(Vec3(0, 4.43, 0), 0.35));
    EXPECT_THAT(box.normal, IsAbout(UP, 0.01));
    EXPECT_EQ(floor.relativeVelocity, -box.relativeVelocity);

    // Sliding over the same floor keeps the contact going, so nothing new is written.
    body("Box").setVelocity({1.5, 0, 0});
    steps(100);
    EXPECT_THAT(box.take(), IsEmpty());

    objectNamed("Box").setPosition({0, 9, 0});
    steps(2);
    EXPECT_THAT(box.take(), ElementsAre("exit Floor"));
    EXPECT_THAT(floor.take(), ElementsAre("exit Box"));
}

// Most components take no note of a contact that goes on, and the notice skips them, but not those that do.
TEST_F(Contacts, GoOnForWhoeverTakesNote) {
    game.load("- {name: Box, at: [0, 0.1, 0], Body: {}, BoxCollider: 0.2}");
    for (int i = 0; i < 20; ++i, steps(1)) body("Box").setVelocity({1, 0, 0});
    // This log joins a contact that has already begun, and must be told of it from then on. The
    // floor's log joins later still, when the box's count is at 50.
    NoticeLog& box = watch("Box");
    for (int i = 0; i < 50; ++i, steps(1)) body("Box").setVelocity({1, 0, 0});
    EXPECT_NEAR(box.contactStays, 50, 1);
    NoticeLog& floor = watch("Floor");
    for (int i = 0; i < 50; ++i, steps(1)) body("Box").setVelocity({1, 0, 0});
    EXPECT_NEAR(floor.contactStays, 50, 1);
    EXPECT_NEAR(box.contactStays, 100, 1);
}

TEST_F(Contacts, ARunningDogNeverLosesTheGroundUntilItsColliderGoesOff) {
    game.load(
        "- {name: Dog, Body: {mass: 40, freeze: Rotation}, CapsuleCollider: {radius: 0.2, height: 0.8, axis: Z, "
        "center: [0, 0.2, 0]}}");
    NoticeLog& dog = watch("Dog");
    for (int frame = 0; frame < 300; ++frame, game.frames()) {
        objectNamed("Dog").rotate({0, 2, 0});
        // The vertical speed is kept as it was, so that gravity still holds the dog down while its
        // course is set anew each frame.
        body("Dog").setVelocity(objectNamed("Dog").forward() * 11.0f + UP * body("Dog").velocity().y);
        if (frame == 100) body("Dog").setMass(80);
    }
    EXPECT_THAT(dog.take(), ElementsAre("enter Floor"));
    componentOn<Collider>("Dog").setEnabled(false);
    steps(1);
    EXPECT_THAT(dog.take(), ElementsAre("exit Floor"));
}

TEST_F(Contacts, EachColliderOfABodyTouchesOnItsOwnLayer) {
    game.load(R"(
- name: Bench
  at: [0, 0.5, 0]
  Body: 5
  children:
    - {name: Left, at: [-1, 0, 0], BoxCollider: 0.4}
    - {name: Ghost, layer: NpcBarriers, at: [0, -0.2, 0], BoxCollider: 0.4}
    - {name: Right, at: [1, 0, 0], BoxCollider: 0.4})");
    NoticeLog& floor = watch("Floor");
    NoticeLog& bench = watch("Bench");
    NoticeLog& left = watch("Left");
    steps(100);
    // Left and Right reach 0.2 below the bench's middle and Ghost 0.4. A height of 0.2 therefore
    // shows that Ghost sinks into the floor without touching it.
    EXPECT_NEAR(body("Bench").position().y, 0.2, 0.005);
    EXPECT_THAT(floor.take(), UnorderedElementsAre("enter Left", "enter Right"));
    // The body's own object hears of both its colliders' contacts, while Left hears only of its
    // own.
    EXPECT_THAT(bench.take(), ElementsAre("enter Floor", "enter Floor"));
    EXPECT_THAT(left.take(), ElementsAre("enter Floor"));
}

TEST_F(Triggers, NoticeABodyPassingThroughWithoutStoppingIt) {
    game.load(R"(
- {name: Zone, at: [0, 5, 0], BoxCollider: {size: 2, trigger: true}}
- {name: DogsOnly, layer: PlayerTriggers, at: [0, 5, 0], SphereCollider: {radius: 1, trigger: true}}
- {name: Ball, layer: Props, at: [-2, 5, 0], Body: {gravity: false}, SphereCollider: 0.1})");
    NoticeLog& zone = watch("Zone");
    NoticeLog& ball = watch("Ball");
    body("Ball").setVelocity({5, 0, 0});
    steps(50);
    EXPECT_THAT(zone.take(), ElementsAre("in Ball", "out Ball"));
    EXPECT_THAT(ball.take(), ElementsAre("in Zone", "out Zone"));
    // The ball overlaps Zone from x = -1.1 to 1.1. At 5 m/s it moves 0.1 a step, which makes about
    // 22 steps, and the first of them is told as an entry.
    EXPECT_NEAR(zone.stays, 21, 1);
    EXPECT_EQ(body("Ball").velocity(), Vec3(5, 0, 0));
}

TEST_F(Triggers, FindSleepersAndSayNothingWhenSwitchedOff) {
    game.load("- {name: Zone, BoxCollider: {size: 2, trigger: true}}");
    NoticeLog& zone = watch("Zone");
    Collider& volume = componentOn<Collider>("Zone");
    steps(2);
    game.load("- {name: Box, at: [0, 0.1, 0], Body: {}, BoxCollider: 0.2}");
    steps(50);
    EXPECT_THAT(zone.take(), ElementsAre("in Box"));

    for (Collider* switched : {&volume, &componentOn<Collider>("Box")}) {
        // Switching off either side writes no "out", but switching it on again writes a fresh
        // "in", though the box has not moved.
        switched->setEnabled(false);
        steps(1);
        EXPECT_THAT(zone.take(), IsEmpty());
        switched->setEnabled(true);
        steps(1);
        EXPECT_THAT(zone.take(), ElementsAre("in Box"));
    }

    steps(100);
    volume.object().setPosition({9, 0, 0});
    steps(1);
    EXPECT_THAT(zone.take(), ElementsAre("out Box"));
}

TEST_F(Triggers, TravelWithTheirBodyAndNoticeKinematicOnes) {
    game.load(R"(
- name: Cart
  at: [0, 3, 0]
  Body: {gravity: false}
  BoxCollider: 0.5
  children: [{name: Seat, at: [0, 1, 0], SphereCollider: {radius: 0.9, trigger: true}}]
- {name: Bird, at: [3, 4, 0], Body: {kinematic: true}, SphereCollider: 0.1})");
    NoticeLog& seat = watch("Seat");
    // Seat and Bird touch while their middles are within 0.9 + 0.1 = 1, so from x = 2 to x = 4,
    // and in 2 seconds the cart gets to 6. Seat also overlaps the cart's own box, which must not
    // be noticed.
    body("Cart").setVelocity({3, 0, 0});
    game.wait(2);
    EXPECT_THAT(seat.take(), ElementsAre("in Bird", "out Bird"));
}

}  // namespace
}  // namespace qm
