/*
 * Drives the starter dog of a Yard with fed keys, a virtual pad or direct controller calls, lets
 * game time pass and then reads position, speed, clip and flight state. Input fed as keys passes
 * through the level's controls, while tryToMove, endMove and tryToJump enter at the movement
 * controller and skip them. Expected speeds and heights come mostly from the stats of the dog's
 * catalogue entry, so they follow when those are tuned. A fed key stays down until keyUp, so a
 * test that never releases W keeps the dog pushing forward during the later waits as well.
 */
#include <gtest/gtest.h>

#include "character/camera/camera_controller.h"
#include "character/camera/move_camera_3rd_person.h"
#include "character/movement/walking_controller.h"
#include "flow/game_state.h"
#include "platform/physics/physics.h"
#include "yard.h"

namespace qm {
namespace {

// The box is 0.2 thick around z = 2, so its near face is at z = 1.9. The line break at the end
// lets another list item be appended.
const std::string WALL = "- {layer: Walls, at: [0, 2, 2], BoxCollider: {size: [40, 4, 0.2]}}\n";

// Height at which the kinetic energy of the take-off is used up, v²/2g. GRAVITY has to be a
// positive magnitude; with g = 10, a speed of 6 gives 1.8.
float heightOfJump(float speed) {
    return speed * speed / (2 * Physics::GRAVITY);
}

TEST(Running, KeepsItsSpeedAlongAnAxisAndStopsOnRelease) {
    Yard yard;
    const float topSpeed = yard.entry().stats->RUN_SPEED;
    feed::keyDown(Key::W);
    // Gets the acceleration over with before the start is sampled, so that the next 2 s are run at
    // top speed and cover 2 * topSpeed.
    yard.wait(0.4s);
    const float start = yard.dog().position().z;
    yard.wait(2s);
    EXPECT_NEAR(yard.dog().position().z - start, 2 * topSpeed, 0.05f);
    EXPECT_NEAR(yard.dog().position().x, 0, 0.01f);
    EXPECT_EQ(yard.showing(), "run");
    EXPECT_GT(yard.timesHeard("FootstepsFloor"), 3);

    const float releasedAt = yard.dog().position().z;
    feed::keyUp(Key::W);
    yard.wait(0.5s);
    EXPECT_LT(yard.groundSpeed(), 0.01f);
    EXPECT_LT(yard.dog().position().z - releasedAt, 0.35f);
    EXPECT_EQ(yard.showing(), "idle");
}

TEST(Running, AStickReleasedAtFullTiltStopsTheLegsToo) {
    Yard yard;
    for (int frame = 0; frame < 30; ++frame) {
        // Called anew for every frame, since no input device repeats it here.
        yard.controller().tryToMove({0, 1});
        yard.frames();
    }
    const float releasedAt = yard.dog().position().z;
    // Passes the full tilt and not a centred stick, so the stop has to come from endMove itself
    // and not from the size of its argument.
    yard.controller().endMove({0, 1});
    yard.wait(0.5s);
    EXPECT_LT(yard.dog().position().z - releasedAt, 0.35f);
    EXPECT_EQ(yard.showing(), "idle");
}

TEST(Running, APadStartsAtOnceAndSpeedsUpGradually) {
    Yard yard;
    WalkingStatsSerializable& numbers = *yard.entry().stats;
    numbers.set_ACCELERATION(2);  // reaches the dog that is already about
    feed::VirtualPad pad;
    yard.frames(2);
    pad.leftStick({0, 0.6f});
    yard.frames(4);
    const float partSpeed = yard.groundSpeed();
    // Four frames at an acceleration of 2 add only about 0.13, so a speed like this needs a start
    // that does not build up from zero.
    EXPECT_GT(partSpeed, 0.4f * numbers.RUN_SPEED);
    pad.leftStick({0, 1});
    yard.wait(0.25s);
    // 0.25 s at an acceleration of 2 adds 0.5. The top speed must still be out of reach at this
    // point, or the gain would come out smaller.
    EXPECT_NEAR(yard.groundSpeed(), partSpeed + 0.5f, 0.08f);
    yard.wait(1s);
    EXPECT_NEAR(yard.groundSpeed(), numbers.RUN_SPEED, 0.05f);
}

TEST(Running, CoversGroundEvenlyAndStaysUprightWhileTurning) {
    Yard yard;
    feed::keyDown(Key::W);
    feed::keyDown(Key::D);
    yard.wait(1s);
    const float yawBefore = yard.dog().eulerAngles().y;
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = yard.dog().position();
        yard.frames();
        // Compares the distance really covered in a frame with the speed the body reports, so a
        // dog that jerks or is moved past the physics fails in that very frame.
        ASSERT_NEAR(glm::distance(yard.dog().position(), before) / Driver::FRAME, yard.groundSpeed(), 0.15) << frame;
    }
    // The 30 frames last half a second, so this asks for a turn of more than 40 degrees a second
    // that is still going on after the first second.
    EXPECT_GT(deltaAngle(yawBefore, yard.dog().eulerAngles().y), 20);
    EXPECT_GT(yard.groundSpeed(), 0.85f * yard.entry().stats->RUN_SPEED);
    EXPECT_LT(angleBetween(yard.dog().up(), UP), 0.1f);
}

TEST(Running, SlidesAlongAWallAndMountsAKerb) {
    // The kerb's top is at 0.04 + 0.04 = 0.08. It reaches from z = 1 to z = 2, so the dog is
    // already standing on it when it meets the wall.
    Yard yard(WALL + "- {layer: Ground, at: [0, 0.04, 1.5], BoxCollider: {size: [40, 0.08, 1]}}");
    feed::keyDown(Key::W);
    yard.wait(1s);
    EXPECT_NEAR(yard.dog().position().y, 0.08f, 0.02f);
    // W is still down, so from here the push against the wall has a sideways part, and the dog has
    // to drift along x while z stays short of the wall's face.
    yard.dog().setEulerAngles({0, 30, 0});
    yard.wait(1s);
    EXPECT_GT(yard.dog().position().x, 0.4f);
    EXPECT_LT(yard.dog().position().z, 1.9f);
}

TEST(Running, IsRefusedWhileTheDogIsHeld) {
    Yard yard;
    // Tries a jump and then a run. The length takes in height as well as ground distance, so
    // either one would show.
    const auto staysPut = [&] {
        yard.press(Key::Space).hold(Key::W, 0.3s);
        return glm::length(yard.dog().position()) < 0.02f;
    };
    // Three separate holds follow: a cinematic, a move state other than Walk, and the two
    // permissions. Each is lifted before the next is set, so that none can hide the failure of
    // another.
    GameState::Instance()->cinematicAcive = true;
    EXPECT_TRUE(staysPut());
    GameState::Instance()->cinematicAcive = false;
    yard.state().currentMoveState = MoveState::moveState::None;
    EXPECT_TRUE(staysPut());
    yard.state().currentMoveState = MoveState::moveState::Walk;
    yard.state().canWalk = yard.state().canJump = false;
    EXPECT_TRUE(staysPut());
}

TEST(Jumping, ASecondPressLiftsTheDogOnlyWithinTheWindow) {
    Yard yard;
    const float single = heightOfJump(yard.entry().stats->JUMP_SPEED);
    // Two frames are taken off for the press itself, which puts the second press `frames` after
    // the first. The 2 s also cover the landing, so the next call starts from the ground.
    const auto peakWithSecondPressAfter = [&](int frames) {
        yard.press(Key::Space).frames(frames - 2).press(Key::Space);
        const float peak = yard.peakWithin(2s);
        EXPECT_FALSE(yard.state().isFlying);
        return peak;
    };
    EXPECT_GT(peakWithSecondPressAfter(9), single + 0.5f);     // 0.15 s
    EXPECT_NEAR(peakWithSecondPressAfter(15), single, 0.07f);  // 0.25 s
    EXPECT_NEAR(peakWithSecondPressAfter(24), single, 0.07f);  // a plain jump, with nothing underfoot
    yard.entry().stats->canDoubleJump = false;
    EXPECT_NEAR(peakWithSecondPressAfter(9), single, 0.07f);
}

TEST(Jumping, DoesNotHangOnAWall) {
    Yard yard(WALL);
    feed::keyDown(Key::W);
    yard.wait(1s).press(Key::Space);
    // W stays down and presses the dog against the wall throughout. Drag or clinging would lower
    // the peak or leave the dog in the air after 1.1 s.
    EXPECT_NEAR(yard.peakWithin(1.1s), heightOfJump(yard.entry().stats->JUMP_SPEED), 0.07f);
    EXPECT_LT(yard.dog().position().y, 0.02f);
    EXPECT_FALSE(yard.state().isFlying);
}

TEST(Jumping, EndsOnFurnitureAndStartsAgainFromThere) {
    // The top of the box is at 0.375 + 0.375 = 0.75 and its near edge at z = 1, which the dog has
    // to clear with W still held.
    Yard yard("- {at: [0, 0.375, 4], BoxCollider: {size: [3, 0.75, 6]}}");
    feed::keyDown(Key::W);
    yard.wait(0.3s).press(Key::Space).wait(1s);
    feed::keyUp(Key::W);
    yard.wait(0.5s);
    EXPECT_NEAR(yard.dog().position().y, 0.75f, 0.02f);
    EXPECT_FALSE(yard.state().isFlying);
    yard.press(Key::Space);
    // The peak is measured from the floor, so 1.5 means at least 0.75 above the box.
    EXPECT_GT(yard.peakWithin(1s), 1.5f);
}

TEST(Running, BacksAwayWithAQuarterOfItsTurn) {
    Yard yard;
    // Gives the stick for a single frame from a standing start and returns the yaw and the speed
    // along z after it. Pose, velocity and camera are put back first, because what is left of an
    // earlier call would add to both numbers.
    const auto steer = [&](Vec2 stick) {
        // From behind the dog, so that the stick is in the dog's own axes.
        yard.dog().setPose(Vec3(0), NO_ROTATION);
        yard.body().setVelocity(Vec3(0));
        yard.controller().camController->camera3Person->jumpBehindTarget();
        yard.frames(2);
        yard.controller().tryToMove(stick);
        yard.frames();
        const std::pair moved{yard.dog().eulerAngles().y, yard.body().velocity().z};
        yard.controller().endMove(Vec2(0));
        return moved;
    };
    const auto [ahead, forwards] = steer({0.7f, 0.7f});
    const auto [back, backwards] = steer({0.7f, -0.7f});
    // ROTATE_SPEED is in radians per second and is scaled by the sideways tilt. A speed of 5 would
    // give 3.5 rad/s, about 200 degrees a second or 3.3 degrees in a frame of 1/60 s.
    EXPECT_NEAR(ahead, glm::degrees(0.7f * yard.entry().stats->ROTATE_SPEED) * Driver::FRAME, 0.1f);
    EXPECT_NEAR(back / ahead, 0.25f, 0.01f);
    EXPECT_NEAR(forwards, 0.7f * yard.entry().stats->RUN_SPEED, 0.05f);
    EXPECT_NEAR(backwards, -forwards, 0.05f) << "as fast backwards, and at once";
    // Pulling back by 0.4 keeps the full turn and 0.7 cuts it to a quarter, so the change lies
    // somewhere between the two.
    EXPECT_NEAR(steer({0.7f, -0.4f}).first / ahead, 1, 0.01f) << "slowly backing away turns in full";
}

TEST(Jumping, WithoutAirControlTheStickEndsAJumpTwoSecondsAfterTheLastContact) {
    Yard yard;
    yard.controller().walkController->controlWhenMidAir = false;
    yard.controller().tryToJump();
    ASSERT_TRUE(yard.state().isFlying);
    yard.dog().setPosition({0, 60, 0});  // a long fall, with nothing to touch
    yard.wait(1.5s);
    // 1.5 s after take-off the stick must leave the jump alone; the same call a second later, at
    // 2.5 s, ends it.
    yard.controller().tryToMove({0, 1});
    EXPECT_TRUE(yard.state().isFlying);
    yard.wait(1s);
    yard.controller().tryToMove({0, 1});
    EXPECT_FALSE(yard.state().isFlying);
}

}  // namespace
}  // namespace qm
