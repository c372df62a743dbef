/*
 * Checks where the follow camera stands, how it turns, what it sees through and how it gives way
 * to the cinematic camera. Tests of the whole rig run in a Yard with walls or furniture, where
 * swipes go through the controller and a frame must pass before the camera's place is read. The
 * pitch limits and the swipe averaging are tested on a bare camera in a Sandbox, with direct calls
 * and no frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "character/camera/camera_controller.h"
#include "character/camera/clear_sight.h"
#include "character/camera/move_camera_3rd_person.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "yard.h"

namespace qm {
namespace {

MoveCamera3rdPerson& orbit() {
    return componentOn<MoveCamera3rdPerson>("Cameras");
}

/// Turns the camera by so many degrees, through a swipe that is still going on.
void swing(Yard& yard, float yaw, float pitch) {
    // For a steady swipe the easing factors 0.35, 0.56 and 0.7 plus 37 full frames add up to 38.61
    // frames' worth, hence the divisor below. Pitch is negated because an upward drag lowers
    // rotationY.
    const Vec2 pixels{yaw / orbit().sensitivityX, -pitch / orbit().sensitivityY};
    for (int frame = 0; frame < 40; ++frame) {
        yard.controller().rotateCamera(pixels / 38.61f);  // the first three are eased in
        yard.frames();
    }
}

TEST(FollowCamera, SwingsBackBehindTheDogAndToItsPitch) {
    Yard yard;
    const float restingPitch = orbit().rotationY;
    swing(yard, 70, 20);
    // The swipe has not ended, so the camera must hold its angle for this second instead of
    // swinging back.
    yard.wait(1s);
    EXPECT_NEAR(orbit().rotationX, 70, 0.5f);
    EXPECT_NEAR(orbit().rotationY, restingPitch + 20, 0.5f);

    yard.controller().endCameraRotation({0, 0});
    yard.hold(Key::W, 2s);
    // deltaAngle compares across the wrap: 359 and 1 degrees are 2 apart, not 358.
    EXPECT_NEAR(deltaAngle(yard.camera().eulerAngles().y, yard.dog().eulerAngles().y), 0, 1);
    EXPECT_NEAR(orbit().rotationY, restingPitch, 0.01f);
}

TEST(FollowCamera, StartsBehindADogThatFacesAnyWay) {
    Yard yard;
    yard.dog().setEulerAngles({0, 130, 0});
    // Set again after the turn, so that the camera takes its starting angle from the new heading;
    // one frame has to be enough.
    yard.controller().setPlayerObject(yard.dog());
    yard.frames();
    EXPECT_NEAR(yard.camera().eulerAngles().y, 130, 0.1f);
}

TEST(FollowCamera, StaysInsideACorner) {
    Yard yard(R"(
- {layer: Walls, at: [0, 2, -1.1], BoxCollider: {size: [10, 4, 0.2]}}
- {layer: Walls, at: [0.31, 2, 0], BoxCollider: {size: [0.2, 4, 10]}}
)");
    // Backs the dog towards the rear wall, whose face is at z = -1; the side wall's face is at x =
    // 0.21. The limits below keep the camera 0.1 m clear of both on every frame of the turn.
    yard.hold(Key::S, 1s);
    for (int frame = 0; frame < 200; ++frame) {
        yard.controller().rotateCamera({10, 0});
        yard.frames();
        ASSERT_GT(yard.camera().position().z, -0.9f);
        ASSERT_LT(yard.camera().position().x, 0.11f);
    }
}

TEST(FollowCamera, SlidesUnderTheCeilingWhenTheDogJumps) {
    Yard yard("- {layer: Walls, at: [0, 1.9, 0], BoxCollider: {size: [10, 0.2, 10]}}");
    // The second press makes the jump higher. The ceiling's underside is at 1.8, and the z check
    // makes sure that the camera gives way downwards and does not rush in at the dog.
    yard.press(Key::Space).press(Key::Space);
    for (int frame = 0; frame < 60; ++frame) {
        yard.frames();
        ASSERT_LT(yard.camera().position().y, 1.7f);
        ASSERT_LT(yard.camera().position().z, -1.5f);
    }
}

// The dog faces along z, and the camera is behind it and above, looking down at 25 degrees from 2.25 m.
constexpr Vec3 FULL_DISTANCE{0, 1.15f, -2.04f};

TEST(FollowCamera, StopsShortOfFurnitureAndEasesBackOutOnceItIsGone) {
    // The front face is at z = -1.2 + 0.2 = -1. The line from the dog to the camera crosses it at
    // a height of about 0.67, well below the top at 1.4.
    Yard yard("- {name: Sideboard, at: [0, 0.7, -1.2], BoxCollider: {size: [4, 1.4, 0.4]}}");
    yard.frames();
    EXPECT_GT(yard.camera().position().z, -1.0f + 0.14f) << "in front of it, by the camera's radius";

    objectNamed("Sideboard").setActive(false);
    yard.frames();
    // A single frame after the obstacle has gone, the camera may have covered just a little of the
    // way back to -2.04.
    EXPECT_GT(yard.camera().position().z, -1.3f) << "no jump back";
    yard.wait(2s);
    // From a point 0.2 m above the dog, 2.25 m at 25 degrees is 2.25 * cos 25 = 2.04 back and 2.25
    // * sin 25 = 0.95 up, which makes 1.15.
    EXPECT_LT(glm::distance(yard.camera().position(), FULL_DISTANCE), 0.05f);
}

// Its edge is just behind the dog's back, and so the point that the camera looks at is in it.
TEST(FollowCamera, StaysUnderATableThatTheDogStandsAtTheEdgeOf) {
    Yard yard("- {name: Table, at: [0, 0.75, -1.55], BoxCollider: {size: [3, 0.1, 3]}}");
    yard.frames();
    const Vec3 eye = yard.camera().position();
    // The tabletop's underside is at 0.7, and the camera has to stay below it by its radius of
    // 0.14.
    EXPECT_LT(eye.y, 0.7f - 0.14f);
    const Vec3 toDog = yard.dog().position() + UP * 0.2f - eye;
    // Being under the table is not enough: nothing on the default layer may stand between the eye
    // and the dog.
    EXPECT_FALSE(physics().castRay(eye, toDog, glm::length(toDog), LayerMask::of({layerNamed("Default")})));
}

TEST(FollowCamera, KeepsThePitchWithinItsBounds) {
    struct Case {
        const char* bounds;
        float pitch, expected;
    };
    Sandbox sandbox;
    // Pitches are compared as signed angles and reported from 0 to 360. So 200 counts as -160, is
    // raised to the minimum of -20 and reads 340; 355 counts as -5, is lowered to -10 and reads
    // 350.
    for (const Case& row : {Case{"minimumY: 0, maximumY: 30", -5, 0},
                            {"minimumY: 0, maximumY: 30", 40, 30},
                            {"minimumY: -20, maximumY: 30", 100, 30},
                            {"minimumY: -20, maximumY: 30", 200, 340},
                            {"minimumY: -20, maximumY: 30", -10, 350},
                            {"minimumY: -20, maximumY: 30", -35, 340},
                            {"minimumY: -40, maximumY: -10", 355, 350}}) {
        MoveCamera& camera = *sandbox.load(fmt::format("- MoveCamera1stPerson: {{{}}}", row.bounds))->get<MoveCamera>();
        camera.rotationY = row.pitch;
        // Limits first, then the wrap, which turns a limited -20 into the 340 expected.
        camera.correctRotationBoundries();
        camera.keepRotationReadable();
        EXPECT_FLOAT_EQ(camera.rotationY, row.expected) << row.bounds << " from " << row.pitch;
    }
}

TEST(FollowCamera, EasesASwipeInAndAveragesItsLastTenMovements) {
    Sandbox sandbox;
    MoveCamera& camera = *sandbox.load("- MoveCamera1stPerson: {}")->get<MoveCamera>();
    // Movement n has length n. The first three averages, 1, 1.5 and 2, are damped; from the fourth
    // on the plain average counts. The eleventh drops the first movement: 2 to 11 average 6.5.
    const std::vector<float> expected{0.35f, 0.56f * 1.5f, 0.7f * 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 5.5f, 6.5f, 7.5f};
    for (std::size_t step = 0; step < expected.size(); ++step) {
        camera.makeAverageDeltaPosition({static_cast<float>(step + 1), 0});
        EXPECT_FLOAT_EQ(camera.avgDeltaPosition.x, expected[step]) << "movement " << step + 1;
    }
    camera.clearDeltaPositions();
    camera.makeAverageDeltaPosition({0, 10});
    // 10 * 0.35 = 3.5, and nothing of the earlier sideways movements is left in x.
    EXPECT_EQ(camera.avgDeltaPosition, Vec2(0, 3.5f)) << "a new swipe eases in again";
}

TEST(ClearSight, FadesWhatHidesTheDogHidesWhatTheCameraIsInAndBringsThemBack) {
    // Props and people are not stopped at: the camera would jump as each went by.
    Yard yard(R"(
- {name: Passer, layer: Npcs, at: [0, 0, -1], Model: home_rubber_plant, BoxCollider: {size: [1, 2, 0.3], center: [0, 1, 0]}}
- {name: Shard, layer: Chunks, at: [0, 1.15, -2.04], Model: plain_vase, SphereCollider: {radius: 0.1}}
)");
    // One share for each renderer under the object: 0 is drawn whole, 1 is left out altogether.
    const auto leftOut = [](const char* name) {
        std::vector<float> shares;
        for (const Ref<Renderer>& part : objectNamed(name).getAllInChildren<Renderer>())
            shares.push_back(part->seeThrough);
        return shares;
    };
    yard.wait(0.3s);
    // The passer stands between camera and dog and fades to 0.8; the shard sits at the camera's
    // own resting place and vanishes entirely.
    EXPECT_THAT(leftOut("Passer"), testing::Each(testing::FloatEq(0.8f)));
    EXPECT_THAT(leftOut("Shard"), testing::Each(1.0f));

    objectNamed("Passer").setPosition({3, 0, -1});
    objectNamed("Shard").setPosition({-3, 0, 0});
    yard.frames();
    EXPECT_THAT(leftOut("Passer"), testing::Each(testing::Gt(0.5f))) << "it comes back gently";
    yard.wait(0.5s);
    EXPECT_THAT(leftOut("Passer"), testing::Each(0.0f));
    EXPECT_THAT(leftOut("Shard"), testing::Each(0.0f));
    EXPECT_TRUE(componentOn<ClearSight>("Cameras").seenThrough().empty());
}

TEST(ClearSight, SeesThroughTheDogWhenTheCameraIsSqueezedUpToIt) {
    Yard yard(R"(
- {name: Wall, layer: Walls, at: [0, 2, -0.5], BoxCollider: {size: [10, 4, 0.2]}}
- {name: Shelf, at: [0, 0.6, 0], BoxCollider: {size: [3, 0.1, 3]}}
)");
    // The wall's face is 0.4 m behind the dog and the shelf's underside is at 0.55, so the camera
    // can escape neither back nor up.
    yard.frames();
    const auto dogLeftOut = [&] { return yard.dog().getAllInChildren<Renderer>().front()->seeThrough; };
    EXPECT_GT(dogLeftOut(), 0.5f);
    objectNamed("Shelf").setActive(false);
    yard.wait(2s);
    EXPECT_EQ(dogLeftOut(), 0);
}

TEST(CinematicCamera, TakesOverTheViewRidesItsHandleAndHandsBack) {
    Yard yard("- {name: Handle, at: [3, 2, 1]}");
    CameraController& cameras = *yard.controller().camController;
    // Looked up anew on each call, because the main camera changes during the test.
    const auto view = [] { return Ref<Object>(Camera::main()->object()); };

    cameras.toggleCinematic(true, true);
    EXPECT_EQ(view()->name(), "CinematicCamera");
    EXPECT_LT(glm::distance(view()->position(), yard.camera().position()), 1e-4f);

    cameras.setCinematicTarget(objectNamed("Handle"));
    objectNamed("Handle").setPosition({5, 2, 1});
    // No frame has run since the handle moved, so the camera must follow as its child and not by
    // catching up later.
    EXPECT_EQ(view()->position(), Vec3(5, 2, 1));

    cameras.toggleCinematic(false, false);
    EXPECT_EQ(view()->name(), "3rdPersonCamera");
    // The camera must let go of the handle, or it would keep moving with it.
    EXPECT_EQ(objectNamed("Handle").childCount(), 0);
}

}  // namespace
}  // namespace qm
