/*
 * Measures how the dog moves in the house under keys, touch and pad: when it may run, how fast,
 * how high it jumps and where the camera goes. Tests of speed, jumps and camera begin with
 * standOnTheRunway(), which turns the dog to +z, so running shows in z and drift in x. From there
 * travel() and peak() turn frames of play into a distance or a height.
 */
#include <optional>

#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "platform/input/joystick.h"
#include "platform/render/camera.h"
#include "support/input_feed.h"
#include "support/playthrough.h"

namespace qm {
namespace {

constexpr const char* HOME = "House_0_0";
/// The start of a clear run along +z.
constexpr Vec3 RUNWAY{-2, 0.05f, -3.4f};

void standOnTheRunway(Playthrough& game) {
    objectNamed("Vacuum").setActive(false);  // it would take a waiting dog for a ride
    game.dog().setPose(RUNWAY, NO_ROTATION);
    game.wait(8s);  // for the camera to come round
}

Vec3 travel(Playthrough& game, double seconds) {
    const Vec3 from = game.dog().position();
    game.wait(seconds);
    return game.dog().position() - from;
}

// Gives the height above the world's zero, not above the start. It is called with a jump under
// way, and its 150 frames also leave time to land before the next one.
float peak(Playthrough& game) {
    float highest = 0;
    for (int frame = 0; frame < 150; ++frame, game.frames()) highest = std::max(highest, game.dog().position().y);
    return highest;
}

TEST(DogControls, TheOpeningCutSceneHoldsTheDogAndThenFreesIt) {
    Playthrough game = Playthrough::inLevel(HOME);
    // Waiting for Loading before Home makes sure that the cut-scene looked for belongs to the
    // restarted level.
    game.click("Pause").click("PausePopup/Restart").waitForScene("Loading").waitForScene("Home");
    game.waitUntil("the cut-scene", [] { return GameState::Instance()->cinematicAcive; });
    // Held during the cut-scene and released before play begins, so the run measured below comes
    // only from the second press.
    feed::keyDown(Key::W);
    EXPECT_LT(glm::length(travel(game, 0.5)), 0.05f);
    feed::keyUp(Key::W);

    const Vec3 start = game.waitForPlay().dog().position();
    game.hold(Key::W, 0.5s);
    EXPECT_GT(glm::distance(game.dog().position(), start), 0.5f);
}

TEST(DogControls, EachDeviceRunsTheDogAtItsSpeedAndLettingGoStopsIt) {
    Playthrough game = Playthrough::inLevel(HOME);
    // Optional, so that the last device can destroy the pad while its stick is pushed.
    std::optional<feed::VirtualPad> pad(std::in_place);
    game.wait(1s);
    const Vec2 ahead = componentOn<Joystick>("Joystick").centre() + Vec2(0, 110);
    const std::pair<const char*, std::function<void(bool)>> devices[] = {
        {"keys", [](bool on) { on ? feed::keyDown(Key::W) : feed::keyUp(Key::W); }},
        {"finger", [&](bool on) { on ? feed::fingerDown(1, ahead) : feed::fingerUp(1, ahead); }},
        {"pad",
         [&](bool on) {
             pad->leftStick({0, on ? 1 : 0});
         }},
        {"pad pulled out mid-run",
         [&](bool on) {
             // Leaves the optional empty, so this device has to stay last in the list.
             if (!on) return pad.reset();
             pad->leftStick({0, 1});
         }},
    };
    for (const auto& [name, push] : devices) {
        standOnTheRunway(game);
        push(true);
        // The dog gets half a second to reach full speed; the next quarter of a second is measured
        // and divided by its length.
        game.wait(0.5s);
        const Vec3 velocity = travel(game, 0.25) / 0.25f;
        EXPECT_NEAR(velocity.z, 3.4f, 0.3f) << name;
        EXPECT_NEAR(velocity.x, 0, 0.1f) << name;
        push(false);
        game.wait(0.5s);
        EXPECT_LT(glm::length(travel(game, 0.5)), 0.01f) << name;
    }
}

TEST(DogControls, ASecondJumpCountsOnlyWhenItComesQuicklyAndNeverFromThePad) {
    Playthrough game = Playthrough::inLevel(HOME);
    feed::VirtualPad pad;
    // Each takes two frames.
    const auto key = [&] { game.press(Key::Space); };
    const auto padButton = [&] {
        for (const bool down : {true, false}) {
            pad.set(Key::Joystick1Button0, down);
            game.frames();
        }
    };
    const auto heightOfTwo = [&](auto press, double gap) {
        press();
        // The first press has already taken two frames, so they come off the wait and the gap runs
        // from press to press.
        game.wait(gap - 2 * Driver::FRAME);
        press();
        return peak(game);
    };
    standOnTheRunway(game);
    key();
    const float single = peak(game);
    EXPECT_GT(single, 0.6f);
    // A second press after 0.15 s adds height. After 0.25 s it comes too late, and from the pad it
    // does not count even at 0.15 s.
    EXPECT_GT(heightOfTwo(key, 0.15), single + 0.3f);
    EXPECT_NEAR(heightOfTwo(key, 0.25), single, 0.05f);
    EXPECT_NEAR(heightOfTwo(padButton, 0.15), single, 0.05f);
    game.tap("Jump");
    EXPECT_NEAR(peak(game), single, 0.05f);
}

TEST(DogControls, TheCameraSwingsBackBehindTheDog) {
    Playthrough game = Playthrough::inLevel(HOME);
    feed::VirtualPad pad;
    // The dog faces +z, so a camera straight behind it has the same x, and the difference tells
    // how far it has swung aside.
    const auto offCentre = [&] { return std::abs(Camera::main()->object().position().x - game.dog().position().x); };
    standOnTheRunway(game);
    pad.rightStick({1, 0});
    game.wait(0.4s);
    pad.rightStick({0, 0});
    EXPECT_GT(offCentre(), 0.8f);
    game.wait(10s);
    EXPECT_LT(offCentre(), 0.1f);
}

}  // namespace
}  // namespace qm
