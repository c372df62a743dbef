/*
 * Drives Input with synthetic window, keyboard, mouse, finger and pad events and checks what a
 * game would read from it. Events pile up between polls, and frame() turns them into the state of
 * one frame, so the order of feeding, polling and reading is what each test is about. Much of it
 * concerns edges: a press or a release has to be visible for one frame, and nothing may stay held
 * once its source is gone.
 */
#include "platform/input/input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/input_feed.h"

namespace qm {
namespace {

class InputTest : public testing::Test {
protected:
    // Key axes ease by time, so the fixed 0.02 s gives the expected values below their exact size.
    void frame() { devices.poll(0.02f); }

    Input devices{{.width = 1024, .height = 512}};
};

TEST_F(InputTest, APressShorterThanAFrameIsNotLost) {
    feed::keyDown(Key::Space);
    feed::keyUp(Key::Space);
    frame();
    EXPECT_TRUE(devices.buttonDown("Jump"));
    // The key is already up again, but the poll still reports it as held for one frame; the
    // release shows in the next.
    EXPECT_TRUE(devices.held(Key::Space));
    frame();
    EXPECT_FALSE(devices.buttonDown("Jump"));
    EXPECT_FALSE(devices.held(Key::Space));
}

TEST_F(InputTest, KeyAxesEaseAndTurnRoundFromTheMiddle) {
    feed::keyDown(Key::W);
    frame();
    EXPECT_EQ(devices.axisRaw("VerticalMain"), 1);
    // The axis eases by 10 a second: 0.02 s gives 0.2. Five more frames would make 1.2, which is
    // cut to 1.
    EXPECT_NEAR(devices.axis("VerticalMain"), 0.2f, 1e-5f);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(devices.axis("VerticalMain"), 1);

    feed::keyUp(Key::W);
    feed::keyDown(Key::Down);
    frame();
    // The opposite key first drops the axis from 1 to the middle and then eases, which gives -0.2;
    // easing from where it stood would give 0.8.
    EXPECT_NEAR(devices.axis("VerticalMain"), -0.2f, 1e-5f);
    EXPECT_THROW(devices.axis("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, TypingDoesNotSteer) {
    devices.setTextEntry(true);
    feed::keyDown(Key::D);
    feed::keyDown(Key::Space);
    feed::text("d пёс");
    frame();
    EXPECT_EQ(devices.text(), "d пёс");
    EXPECT_EQ(devices.axisRaw("HorizontalMain"), 0);
    EXPECT_FALSE(devices.buttonDown("Jump"));
}

TEST_F(InputTest, TheMouseIsFingerZeroFromTheBottomLeft) {
    feed::mouseDown({100, 50});
    feed::mouseMove({110, 55});
    feed::mouseMove({130, 60});
    frame();
    ASSERT_EQ(devices.touches().size(), 1u);
    const Touch touch = devices.touches()[0];
    EXPECT_EQ(touch.finger, 0);
    EXPECT_TRUE(touch.began);
    EXPECT_EQ(touch.start, Vec2(100, 50));
    // Both moves fall into one frame, so their ways add up: (10, 5) + (20, 5). The start stays
    // where the button went down.
    EXPECT_EQ(touch.delta, Vec2(30, 10));

    feed::mouseUp({130, 60});
    frame();
    // An ended touch stays in the list for one frame, so that a game can see the end, and is gone
    // after the next poll.
    EXPECT_TRUE(devices.touches()[0].ended);
    frame();
    EXPECT_TRUE(devices.touches().empty());
}

TEST_F(InputTest, FingersKeepTheirNumbersAndNewOnesTakeTheLowestFree) {
    feed::fingerDown(70, {64, 64});
    feed::fingerDown(71, {512, 256});
    frame();
    feed::fingerUp(70, {64, 64});
    frame();
    feed::fingerDown(72, {128, 128});
    frame();
    ASSERT_EQ(devices.touches().size(), 2u);
    // The list keeps the order in which the fingers arrived: 71 still holds number 1 and comes
    // first, while 72 takes the freed number 0 and goes last.
    EXPECT_EQ(devices.touches()[0].finger, 1);
    EXPECT_EQ(devices.touches()[0].position, Vec2(512, 256));
    EXPECT_EQ(devices.touches()[1].finger, 0);
}

TEST_F(InputTest, LosingTheFocusLetsGoButOnlyMinimisingPauses) {
    feed::keyDown(Key::W);
    feed::mouseDown({5, 5});
    frame();
    feed::focus(false);
    frame();
    // No key-up was fed: losing the focus alone has to release the key.
    EXPECT_FALSE(devices.held(Key::W));
    EXPECT_TRUE(devices.touches()[0].cancelled);
    // An empty `paused` means no change. Only a restore that follows a minimise reports false.
    EXPECT_EQ(devices.windowEvents().paused, std::nullopt);

    feed::restore();  // as after leaving the maximised state
    frame();
    EXPECT_EQ(devices.windowEvents().paused, std::nullopt);
    feed::minimise();
    frame();
    EXPECT_EQ(devices.windowEvents().paused, true);
    feed::restore();
    frame();
    EXPECT_EQ(devices.windowEvents().paused, false);
}

TEST_F(InputTest, APadIsReadWhilePluggedInAndAtRestOncePulledOut) {
    // The second round shows that a pad can be plugged in again and starts with nothing held over
    // from the first.
    for (int round = 0; round < 2; ++round) {
        std::optional<feed::VirtualPad> pad(std::in_place);
        frame();
        ASSERT_TRUE(devices.hasPad());
        EXPECT_FALSE(devices.held(Key::Joystick1Button8));
        pad->leftStick({0, 1});
        pad->rightStick({0.1f, 0});
        pad->directionalPad({-1, 0});
        pad->set(Key::Joystick1Button2, true);
        pad->set(Key::Joystick1Button9, true);
        frame();
        EXPECT_NEAR(devices.axisRaw("Axis 2"), 1, 1e-3f);
        EXPECT_EQ(devices.axisRaw("Axis 3"), 0) << "a stick that rests off centre";
        EXPECT_EQ(devices.axisRaw("Axis 5"), -1);
        for (int number = 0; number < PAD_AXIS_COUNT; ++number) {
            // padAxis counts from 0 but the names count from 1, so padAxis(1) is "Axis 2".
            EXPECT_EQ(devices.padAxis(number), devices.axisRaw(fmt::format("Axis {}", number + 1))) << number;
        }
        EXPECT_TRUE(devices.wentDown(Key::Joystick1Button2));
        EXPECT_TRUE(devices.wentDown(Key::Joystick1Button9));

        // Destroying the virtual pad is what pulls it out, with its stick and buttons still
        // pressed.
        pad.reset();
        frame();
        EXPECT_FALSE(devices.hasPad());
        EXPECT_EQ(devices.axisRaw("Axis 2"), 0);
        EXPECT_FALSE(devices.held(Key::Joystick1Button2));
    }
}

}  // namespace
}  // namespace qm
