/*
 * Runs the dog and the camera through every input device and checks that they move as they should.
 * The fixture builds the controls on a flat floor, makes the dog and shows the joystick and
 * buttons; each test then feeds input, lets time pass and measures the distance, height, angle or
 * sounds that result. Two derived fixtures repeat the setup at other window sizes, because the
 * touch layout depends on the screen.
 */
#include <gmock/gmock.h>

#include "character/camera/move_camera_3rd_person.h"
#include "character/input/touch/joy_stick_alpha_tween.h"
#include "character/input/touch/touch_input_receiver.h"
#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "character/spawn/main_character_initializer.h"
#include "economy/catalogue/main_characters.h"
#include "flow/game_state.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/input/joystick.h"
#include "platform/physics/body.h"
#include "support/input_feed.h"
#include "support/sandbox.h"

namespace qm {
namespace {

/// The shipped controls, camera and first dog on a bare floor, with the on-screen part shown.
class LevelControlsTest : public testing::Test {
protected:
    // The window size is a parameter since it must be set before the controls load. The order
    // inside matters too: the dog needs the catalogue and the rig, and the movement controller
    // needs the dog.
    explicit LevelControlsTest(int width = 1280, int height = 720)
        : game({.window = {.width = width, .height = height, .drawing = false}}) {
        game.load(R"(
- {name: Floor, layer: Ground, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}
- prefab: dog_catalogue
- prefab: player_rig
  set: {CharacterInitializer: {MainCharacterInitializer: {defaultSpawnPoint: ., timeChallengeSpawnPoint: .}}}
- {prefab: level_controls, set: {InputController: {InputController: {moveController: /MovementController}}}}
)");
        dog = componentOn<MainCharacterInitializer>("CharacterInitializer")
                  .InitializeCharacter(Object::findFirst<MainCharacters>()->characters.at(0));
        componentOn<MovementController>("MovementController").setPlayerObject(dog);
        MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
        componentOn<JoyStickAlphaTween>("Joystick").fade(false);
        for (const char* name : {"JumpControl", "HitControl"})
            componentOn<PanelAnimationInfo>(name).Animate(true, false);
        // The joystick's fade takes about 0.4 s, so every test starts with the controls fully
        // shown.
        game.wait(0.6s);
    }

    /// How far the dog gets in this time.
    Vec3 travel(double seconds) {
        const Vec3 from = dog->position();
        game.wait(seconds);
        return dog->position() - from;
    }

    /// How high it gets before it is down again.
    float peak() {
        float highest = 0;
        // 120 frames are 2 s, long enough for a jump and the landing, after which the dog is still
        // for the next measurement.
        for (int frame = 0; frame < 120; ++frame, game.frames()) highest = std::max(highest, dog->position().y);
        return highest;
    }

    // Drags 100 pixels to the right in ten frames and returns the turn in degrees, positive or
    // negative. The finger starts at the given point, which decides whether the drag counts.
    float cameraTurnOfDrag(Vec2 from) {
        const float before = yaw();
        feed::fingerDown(5, from);
        for (int step = 1; step <= 10; ++step, game.frames()) feed::fingerMove(5, from + Vec2(10 * step, 0));
        const float turn = deltaAngle(before, yaw());
        feed::fingerUp(5, from);
        // Lets the camera come to rest, or what is left of this turn would be added to the next
        // measurement.
        game.wait(20s);
        return turn;
    }

    static float yaw() { return componentOn<MoveCamera3rdPerson>("Cameras").rotationX; }
    static Joystick& joystick() { return componentOn<Joystick>("Joystick"); }

    Sandbox game;
    Ref<Object> dog;
};

TEST_F(LevelControlsTest, EachDeviceRunsTheDogAndLettingGoStopsIt) {
    // Optional, so that the last row can destroy the pad while its stick is still pushed; the dog
    // must stop then too. That row has to stay last, as the pad is gone afterwards.
    std::optional<feed::VirtualPad> pad(std::in_place);
    const std::tuple<const char*, std::function<void()>, std::function<void()>> devices[] = {
        {"keys", [] { feed::keyDown(Key::W); }, [] { feed::keyUp(Key::W); }},
        {"finger", [] { feed::fingerDown(1, joystick().centre() + Vec2(0, 110)); },
         [] {
             feed::fingerUp(1, {0, 0});
         }},
        {"mouse", [] { feed::mouseDown(joystick().centre() + Vec2(0, 110)); },
         [] {
             feed::mouseUp({0, 0});
         }},
        {"pad pulled out",
         [&] {
             pad->leftStick({0, 1});
         },
         [&] { pad.reset(); }},
    };
    for (const auto& [name, push, letGo] : devices) {
        push();
        // Half a second to get up to speed, so the metre count below is taken at a steady run of
        // over 3 m/s.
        game.wait(0.5s);
        EXPECT_THAT(travel(1).z, testing::Gt(3)) << name;
        letGo();
        game.wait(0.5s);
        EXPECT_LT(glm::length(travel(0.5)), 0.01f) << name;
    }
}

TEST_F(LevelControlsTest, TwoKeysRunADiagonalAtSevenTenthsOfTheSpeedOfOne) {
    // In the first frame, before the dog has turned and while the keys' axes are still rising.
    const auto speedOnPressing = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys) feed::keyDown(key);
        game.frames();
        // The height is masked out, so that settling on the floor does not count as speed.
        const float speed = glm::length(dog->get<Body>()->velocity() * Vec3(1, 0, 1));
        for (const Key key : keys) feed::keyUp(key);
        // The dog must stand and the axes fall back to zero before the next keys are compared with
        // these.
        game.wait(1s);
        return speed;
    };
    const float straight = speedOnPressing({Key::W});
    // Also keeps the divisions below from dividing by almost nothing.
    EXPECT_GT(straight, 0.1f);
    // 0.7071 is 1 / sqrt(2): both presses are measured on their first frame, so the rise of the
    // axes affects them alike.
    EXPECT_NEAR(speedOnPressing({Key::W, Key::D}) / straight, 0.70710677f, 0.01f);
    EXPECT_NEAR(speedOnPressing({Key::S, Key::A}) / straight, 0.70710677f, 0.01f);
}

TEST_F(LevelControlsTest, OnlyAQuickSecondPressOfTheSameControlJumpsHigher) {
    feed::VirtualPad pad;
    const auto key = [&] { game.press(Key::Space); };
    const auto button = [&] { game.tap("Jump"); };
    const auto padButton = [&] {
        // One frame down and one up; the release is needed for the next call to count as a new
        // press.
        for (const bool down : {true, false}) {
            pad.set(Key::Joystick1Button0, down);
            game.frames();
        }
    };
    // The second press comes three frames after the first has finished, while the dog is still in
    // the air. The parameters are auto because each lambda has a type of its own.
    const auto heightOf = [&](auto first, auto second) {
        first();
        game.frames(3);
        second();
        return peak();
    };
    const float single = heightOf(key, [] {});
    EXPECT_GT(single, 0.6f);
    EXPECT_EQ(game.timesHeard("jump"), 1);
    EXPECT_GT(heightOf(key, key), single + 0.3f);
    EXPECT_GT(heightOf(button, button), single + 0.3f);
    // A key followed by the on-screen button, or the pad's button twice, gives no more than a
    // single jump.
    EXPECT_NEAR(heightOf(key, button), single, 0.05f);
    EXPECT_NEAR(heightOf(padButton, padButton), single, 0.05f);
}

TEST_F(LevelControlsTest, EachDeviceSwipesButNotWhilePlayStandsStill) {
    feed::VirtualPad pad;
    // Each wait is longer than the cooldown, so none of the three swipes is swallowed by the one
    // before.
    game.press(Key::H).wait(1s).tap("Hit").wait(1s);
    pad.set(Key::Joystick1Button1, true);
    game.wait(1s);
    EXPECT_EQ(game.timesHeard("Swipe"), 3);

    // Released first, as a button that is still down could not be pressed again during the pause.
    pad.set(Key::Joystick1Button1, false);
    Time::setScale(PAUSED_TIME_SCALE);
    game.press(Key::H).press(Key::Space);
    pad.set(Key::Joystick1Button1, true);
    game.frames();
    Time::setScale(1);
    // Measured after time runs again, so a jump that had merely been stored during the pause would
    // show up here.
    EXPECT_LT(peak(), 0.05f);
    EXPECT_EQ(game.timesHeard("Swipe"), 3);
}

TEST_F(LevelControlsTest, TheRightStickTurnsTheCameraAtAUsefulRate) {
    feed::VirtualPad pad;
    pad.rightStick({1, 0});
    game.wait(0.5s);
    // In half a second this allows an average of 90 to 270 degrees a second.
    EXPECT_THAT(yaw(), testing::AllOf(testing::Gt(45), testing::Lt(135)));
}

TEST_F(LevelControlsTest, TheJoystickFadesInRealTimeAndIsDeadOnceGone) {
    EXPECT_EQ(joystick().knobColor.a, 1);
    Time::setScale(PAUSED_TIME_SCALE);
    componentOn<JoyStickAlphaTween>("Joystick").fade(true);
    // Game time is at its paused scale, yet half the fade must be done after 0.2 s and all of it
    // after 0.4 s.
    game.wait(0.2s);
    EXPECT_NEAR(joystick().areaColor.a, 0.5f, 0.1f);
    game.wait(0.2s);
    EXPECT_FALSE(game.shows("Knob"));
    Time::setScale(1);
    // Touches the place where the joystick was shown; now that it has faded out, the dog must stay
    // put.
    feed::fingerDown(1, joystick().centre() + Vec2(0, 100));
    EXPECT_LT(glm::length(travel(0.5)), 0.01f);
}

class LargeScreenControlsTest : public LevelControlsTest {
protected:
    LargeScreenControlsTest() : LevelControlsTest(1920, 1080) {}
};

TEST_F(LargeScreenControlsTest, OnlyADragFromFreeGroundTurnsTheCamera) {
    Gestures& gestures = componentOn<Gestures>("Gestures");
    // Areas are measured from the top, fingers from the bottom: y = 1000 on a screen of 1080 is 80
    // from the top, inside the first area. The second touch, at 1600 and 280 from the top, falls
    // into its area only when scaled down by between 1.45 and 1.6.
    gestures.reservedGuiAreas = {{1000, 0, 100, 100}};
    gestures.reservedVirtualAreas = {{1000, 100, 100, 100}};
    EXPECT_NEAR(cameraTurnOfDrag({640, 500}), 0, 0.1f) << "the corner around the joystick, though it slides out";
    EXPECT_NEAR(cameraTurnOfDrag({1050, 1000}), 0, 0.1f) << "a reserved area, measured from the top";
    EXPECT_NEAR(cameraTurnOfDrag({1600, 800}), 0, 0.1f) << "one on the virtual screen";
    EXPECT_NEAR(cameraTurnOfDrag({1740, 290}), 0, 0.1f) << "the jump button";
    // Just 60 pixels right of the first drag, and the camera turns: the joystick's corner ends
    // between 640 and 700.
    EXPECT_GT(cameraTurnOfDrag({700, 500}), 5);
    EXPECT_EQ(joystick().areaRadius, 100) << "a screen of this size is a tablet's";
}

class SmallScreenControlsTest : public LevelControlsTest {
protected:
    SmallScreenControlsTest() : LevelControlsTest(560, 320) {}
};

TEST_F(SmallScreenControlsTest, TheJoystickGrowsToFitAThumb) {
    // 140 against the 100 of the large screen.
    EXPECT_EQ(joystick().areaRadius, 140);
    EXPECT_EQ(joystick().offset, Vec2(-115, 120));
}

}  // namespace
}  // namespace qm
