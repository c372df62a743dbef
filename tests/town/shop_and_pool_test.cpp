/*
 * Plays through set pieces of particular levels with real key presses: the dive from the tower,
 * the plug that ends the music, and the nap. Each test launches its level, puts the dog in front
 * of a named object with standAt, and then checks positions, sounds and active objects at fixed
 * times or once a condition holds.
 */
#include <gtest/gtest.h>

#include "flow/scoring/point_controller.h"
#include "platform/audio/audio_source.h"
#include "support/input_feed.h"
#include "support/playthrough.h"

namespace qm {
namespace {

/// Stands the dog at a point in an object's own space, facing its +z, and lets the camera come round.
void standAt(Playthrough& game, std::string_view name, Vec3 offset) {
    const Object& place = objectNamed(name);
    game.dog().setPose(place.pointToWorld(offset), place.rotation());
    game.wait(8s);
}

TEST(PoolParty, TheDogClimbsTheTowerDivesAndSwimsOut) {
    Playthrough game = Playthrough::inLevel("Garden_2_0");
    standAt(game, "Tower", {0, 0, -2});
    const Object& dog = game.dog();

    // W stays down through both waits, so the climb and the dive are a single run; it is released
    // only under water.
    feed::keyDown(Key::W);
    game.waitUntil(
        "the board", [&] { return dog.position().y > 2.3f && dog.position().x < 4; }, 10s);
    game.waitUntil(
        "the dive", [&] { return dog.position().y < -0.8f; }, 5s);
    feed::keyUp(Key::W);
    game.wait(4s);
    EXPECT_GE(game.timesHeard("splash"), 1);
    EXPECT_EQ(PointController::Instance()->Points(), 3250);
    EXPECT_NEAR(dog.position().y, -0.55f, 0.2f) << "it should float";

    // Turned by 180 degrees, the dog swims towards -z, and should end beyond -3 at ground height.
    game.dog().setPose({-3, -0.55f, 0}, fromEuler({0, 180, 0}));
    game.wait(8s).hold(Key::W, 3s);
    EXPECT_LT(dog.position().z, -3);
    EXPECT_NEAR(dog.position().y, 0, 0.1f);
}

TEST(PoolParty, PullingThePlugEndsTheMusicAndTheLightShow) {
    Playthrough game = Playthrough::inLevel("Garden_1002_0");
    standAt(game, "Plug", {0, 0, -0.9f});
    const Ref<AudioSource> gig = objectNamed("Booth").get<AudioSource>();
    ASSERT_TRUE(gig->isPlaying());

    game.press(Key::E).wait(5s);
    // The source may be destroyed along with the gig; that counts as silence too.
    EXPECT_FALSE(gig && gig->isPlaying());
    EXPECT_TRUE(componentOn<AudioSource>("LevelMusic").isPlaying());
    EXPECT_FALSE(objectNamed("LightShow").activeSelf());
}

TEST(Store, TheCameraShutsItsEyesForTheNapAndOpensThemAgain) {
    Playthrough game = Playthrough::inLevel("House_1_0");
    standAt(game, "Nap", {0, 0, -1.2f});
    const Object& lid = *objectNamed("Eyelids").findBelow("Lid");

    game.press(Key::E).wait(2.75s);
    EXPECT_TRUE(objectNamed("Eyelids").activeSelf());
    EXPECT_NEAR(lid.localPosition().y, 0, 0.005f);
    // Now 3.27 s after the key press: the lid must be shut at 2.75 s and already rising here.
    game.wait(0.52s);
    EXPECT_GT(lid.localPosition().y, 0.07f);
    game.waitForPlay();
    EXPECT_FALSE(objectNamed("Eyelids").activeSelf());
}

}  // namespace
}  // namespace qm
