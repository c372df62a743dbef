/*
 * Measures how the dog and the camera answer to keys, touch and pad, and that the start cut-scene
 * holds the dog until play begins. Input goes in through feed and the results are read back as
 * positions, heights and angles. The FirstSteps fixture opens the home without its props, and its
 * tests call goToTheStart before they measure. The cut-scene tests do without the fixture, because
 * they have to catch the level while it is starting.
 */
#include <optional>

#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scoring/points.h"
#include "platform/input/joystick.h"
#include "platform/render/camera.h"
#include "state/prefs_keys_main.h"
#include "support/input_feed.h"
#include "support/playthrough.h"

namespace qm {
namespace {

constexpr const char* HOME = "House_0_0";
constexpr float RUN_SPEED = 3.4f;
/// From here the living room lies open along +z.
constexpr Vec3 START{-3, 0, -5.2f};

/// The first dog in the home, with the props out of its way.
class FirstSteps : public testing::Test {
protected:
    // The game member is set up by its own initialiser before this body runs, although it is
    // declared last, so the level's objects can be looked up here.
    FirstSteps() {
        for (const Ref<Points>& prop : Object::findAll<Points>()) prop->object().setActive(false);
        // The vacuum cleaner would carry it off, and a tip would take the pad's jump button for its own.
        for (const char* name : {"Vacuum", "JumpTip"}) objectNamed(name).destroy();
    }

    // Gives the measurements one spot and one heading, with time for the dog and the camera to
    // come to rest after whatever went before.
    void goToTheStart() {
        game.dog().setPose(START, NO_ROTATION);
        game.wait(15s);
    }

    // This is the net displacement and not the length of the path: a dog that ran off and came
    // back would count as still.
    Vec3 travel(Driver::Seconds time) {
        const Vec3 from = game.dog().position();
        game.wait(time);
        return game.dog().position() - from;
    }

    /// How high the dog gets with a second press that many frames after the first, or with none.
    float jumpHeight(const std::function<void(bool)>& setButton, int secondPress = -1) {
        // Heights are read as the dog's plain y, which works because START lies at y 0.
        float highest = 0;
        for (int frame = 0; frame < 120; ++frame, game.frames()) {
            // With secondPress 9 the button goes down before frames 9 and 0 alike, and up again at
            // 11 and 2. The loop covers 120 frames, two seconds at the 60 a second that make 9
            // frames 150 ms.
            if (frame == 0 || frame == secondPress) setButton(true);
            if (frame == 2 || frame == secondPress + 2) setButton(false);
            highest = std::max(highest, game.dog().position().y);
        }
        return highest;
    }

    Playthrough game = Playthrough::inLevel(HOME);
};

TEST(StartCutScene, HoldsTheDogAndThenFreesIt) {
    Playthrough game = Playthrough::atMenu();
    PrefsKeysMain::setFirstLaunch(false);
    Levels::Instance()->loadLevel(*Levels::Instance()->getLevelByString(HOME), true, false);
    game.waitForScene("Home").waitUntil("the cut-scene", [] {
        return GameState::Instance()->cinematicAcive && GameState::Instance()->initializedScene;
    });

    const Vec3 start = game.dog().position();
    // The key stays down through the whole cut-scene, so the dog must set off when play begins
    // without being pressed anew.
    feed::keyDown(Key::W);
    game.wait(0.5s);
    EXPECT_LT(glm::distance(game.dog().position(), start), 0.05f);
    game.waitForPlay().wait(0.5s);
    EXPECT_GT(glm::distance(game.dog().position(), start), 1);
}

TEST(StartCutScene, HoldsTheDogAgainAfterARestart) {
    Playthrough game = Playthrough::inLevel(HOME);
    // The scene is called Home before the restart too, so Loading is awaited first; otherwise the
    // old scene could pass for the new one.
    game.click("Pause").click("PausePopup/Restart").waitForScene("Loading").waitForScene("Home");
    game.waitUntil("the cut-scene", [] { return GameState::Instance()->cinematicAcive; });
    const Vec3 held = game.dog().position();
    feed::keyDown(Key::W);
    game.wait(0.5s);
    EXPECT_LT(glm::distance(game.dog().position(), held), 0.05f);
    // Let go before play begins, so here a fresh press has to move the dog, unlike in the test
    // above.
    feed::keyUp(Key::W);

    const Vec3 start = game.waitForPlay().dog().position();
    game.hold(Key::W, 0.5s);
    EXPECT_GT(glm::distance(game.dog().position(), start), 0.5f);
}

TEST_F(FirstSteps, EachDeviceRunsTheDogAtItsSpeedAndLettingGoStopsIt) {
    // Optional so that one of the cases can destroy the pad in the middle of a run.
    std::optional<feed::VirtualPad> pad(std::in_place);
    const Joystick& stick = *Object::findFirst<Joystick>();
    // Straight up from the middle of the stick by its full radius, which makes a full push
    // forward.
    const Vec2 rim = stick.centre() + Vec2(0, stick.areaRadius);
    const std::pair<const char*, std::function<void(bool)>> devices[] = {
        {"keys", [](bool down) { down ? feed::keyDown(Key::W) : feed::keyUp(Key::W); }},
        {"touch", [&](bool down) { down ? feed::fingerDown(1, rim) : feed::fingerUp(1, rim); }},
        {"pad", [&](bool down) { pad->leftStick(Vec2(0, down)); }},
        {"pad pulled out mid-run",
         [&](bool down) {
             // Letting go means losing the pad here, with the stick still pushed. This case has to
             // stay last: afterwards the optional is empty, and the plain pad case would have
             // nothing to push.
             if (!down) return pad.reset();
             pad->leftStick({0, 1});
         }},
    };
    for (const auto& [name, push] : devices) {
        SCOPED_TRACE(name);
        goToTheStart();
        push(true);
        game.wait(0.7s);
        // A quarter of a second times four gives metres a second: 0.85 m makes 3.4. The 0.7 s
        // before it keep the start of the run out of the figure.
        const Vec3 velocity = travel(0.25s) * 4.0f;
        EXPECT_NEAR(velocity.z, RUN_SPEED, 0.15f);
        EXPECT_NEAR(velocity.x, 0, 0.1f);
        push(false);
        // The dog may slide up to 0.6 m in the first half second but has to stand in the second.
        EXPECT_LT(glm::length(travel(0.5s)), 0.6f);
        EXPECT_LT(glm::length(travel(0.5s)), 0.01f);
    }
}

TEST_F(FirstSteps, ASecondPressJumpsHigherAfter150MillisecondsButNotAfter250AndNeverOnThePad) {
    feed::VirtualPad pad;
    goToTheStart();
    // A finger's coordinates have another origin than the button's position, hence the shift: a
    // button at (500, -250) is touched at (1140, 110).
    const Vec2 button = Vec2(objectNamed("Jump").position()) + Vec2(640, 360);
    const std::tuple<const char*, bool, std::function<void(bool)>> devices[] = {
        {"keys", true, [](bool down) { down ? feed::keyDown(Key::Space) : feed::keyUp(Key::Space); }},
        {"touch", true, [&](bool down) { down ? feed::fingerDown(1, button) : feed::fingerUp(1, button); }},
        {"pad", false, [&](bool down) { pad.set(Key::Joystick1Button0, down); }},
    };
    for (const auto& [name, doubles, setButton] : devices) {
        SCOPED_TRACE(name);
        // The single jump is the yardstick for the other two. The press at frame 9 has to reach
        // 1.64 where the device allows a double jump, while the one at frame 15 must change next
        // to nothing, hence its narrow tolerance.
        const float single = jumpHeight(setButton);
        EXPECT_NEAR(single, 0.9f, 0.1f);
        EXPECT_NEAR(jumpHeight(setButton, 9), doubles ? 1.64f : single, 0.1f);
        EXPECT_NEAR(jumpHeight(setButton, 15), single, 0.02f);
    }
}

TEST_F(FirstSteps, TheCameraSwingsBackBehindTheDogAfterADrag) {
    const auto offHeading = [&] {
        return std::abs(deltaAngle(Camera::main()->object().eulerAngles().y, game.dog().eulerAngles().y));
    };
    goToTheStart();
    feed::fingerDown(1, {600, 500});
    // Moves the finger 300 to the right in 20 steps with a frame after each, so that the game sees
    // a drag and not one leap. The angle is read before the finger lifts, since the camera swings
    // back afterwards.
    for (int step = 1; step <= 20; ++step, game.frames()) feed::fingerMove(1, {600 + 15 * step, 500});
    EXPECT_GT(offHeading(), 25);
    feed::fingerUp(1, {900, 500});
    game.wait(10s);
    EXPECT_LT(offHeading(), 3);
}

TEST_F(FirstSteps, TheCameraSwingsBackBehindTheDogAfterTheRightStick) {
    feed::VirtualPad pad;
    // Comparing x is enough, because the dog faces along +z from the start and a camera right
    // behind it shares its x.
    const auto offCentre = [&] { return std::abs(Camera::main()->object().position().x - game.dog().position().x); };
    goToTheStart();
    pad.rightStick({1, 0});
    game.wait(0.4s);
    pad.rightStick({0, 0});
    EXPECT_GT(offCentre(), 0.8f);
    game.wait(10s);
    EXPECT_LT(offCentre(), 0.1f);
}

TEST_F(FirstSteps, TheCameraSpeedOfTheSettingsScalesADrag) {
    const auto turnOfADrag = [&](float cameraSpeed) {
        PrefsKeysMain::setCameraSensitivity(cameraSpeed);
        // Comes after the setting and before the drag, so the turn left from the previous drag is
        // gone by the time the angle is noted.
        goToTheStart();
        const float before = Camera::main()->object().eulerAngles().y;
        feed::fingerDown(1, {600, 500});
        for (int step = 1; step <= 10; ++step, game.frames()) feed::fingerMove(1, {600 + 6 * step, 500});
        const float turn = std::abs(deltaAngle(Camera::main()->object().eulerAngles().y, before));
        feed::fingerUp(1, {660, 500});
        return turn;
    };
    const float slowest = turnOfADrag(0);
    const float fastest = turnOfADrag(1);
    EXPECT_GT(slowest, 1);
    // Even at 0 the camera must turn a little, which also keeps this division sound. At 1 the same
    // drag has to turn it about four times as far, say 20 degrees against 5.
    EXPECT_NEAR(fastest / slowest, 4, 0.5f);
}

}  // namespace
}  // namespace qm
