/*
 * Feeds fingers into a Sandbox that holds a Gestures and a Joystick, and checks which events come
 * out and in what order. The fixture's subscriptions append a word per event to `seen` and keep
 * the joystick's latest push in `pushed`. Fed input takes effect when a frame runs, so the tests
 * feed first and advance the game afterwards.
 */
#include "platform/input/gestures.h"

#include <gmock/gmock.h>

#include "platform/input/joystick.h"
#include "support/input_feed.h"
#include "support/sandbox.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GesturesTest : public testing::Test {
protected:
    GesturesTest() {
        const Ref<Object> holder =
            game.load("- {name: Gestures, Gestures: {}, Joystick: {areaRadius: 100, offset: [-50, 50]}}");
        Gestures* gestures = holder->get<Gestures>().get();
        joystick = holder->get<Joystick>();
        const std::pair<Event<const Gesture&>*, const char*> notices[] = {
            {&gestures->touchStart, "down"},  {&gestures->touchEnd, "up"},      {&gestures->tap, "tap"},
            {&gestures->doubleTap, "double"}, {&gestures->swipeStart, "swipe"}, {&gestures->swipeEnd, "swiped"}};
        for (const auto& [event, name] : notices) {
            // Copies the pointer to the word into the handler, which outlives both this loop and
            // the local table.
            event->subscribe(gestures, [this, name = name](const Gesture&) { seen.push_back(name); });
        }
        joystick->move.subscribe(gestures, [this](const JoystickMove& move) { pushed = move.value; });
        joystick->moveEnd.subscribe(gestures, [this](const JoystickMove&) { seen.push_back("released"); });
        game.frames();
    }

    // The finger does not travel during the wait: the whole way from `from` to `to` arrives with
    // the release.
    std::vector<std::string> drag(Vec2 from, Vec2 to, double seconds) {
        seen.clear();
        feed::fingerDown(1, from);
        game.wait(seconds);
        feed::fingerUp(1, to);
        game.frames();
        return seen;
    }

    Sandbox game;
    Ref<Joystick> joystick;
    std::vector<std::string> seen;
    Vec2 pushed{};
};

TEST_F(GesturesTest, TellsTapsFromHoldsAndSwipes) {
    EXPECT_THAT(drag({800, 400}, {803, 400}, 0.05), ElementsAre("down", "tap", "up"));
    EXPECT_THAT(drag({810, 400}, {810, 400}, 0.05), ElementsAre("down", "double", "up"));
    // A double tap ends the series, so the next tap counts as a single one again, though it lands
    // on the same spot.
    EXPECT_THAT(drag({810, 400}, {810, 400}, 0), ElementsAre("down", "tap", "up")) << "a third, within one frame";
    EXPECT_THAT(drag({500, 600}, {500, 600}, 0.05), ElementsAre("down", "tap", "up")) << "too far to be a double";
    EXPECT_THAT(drag({800, 400}, {800, 400}, 0.6), ElementsAre("down", "up"));
    EXPECT_THAT(drag({800, 400}, {900, 400}, 0.05), ElementsAre("down", "swipe", "swiped", "up"));
}

TEST_F(GesturesTest, TheJoystickKeepsItsFingerWhereverItSlides) {
    feed::resize(2560, 1440);  // its centre is now at (300, 300), and its radius 200
    game.frames();
    feed::fingerDown(1, {310, 300});
    game.frames();
    EXPECT_EQ(pushed, Vec2(0)) << "within the dead zone";
    // 900 above the centre is 4.5 times the radius, yet the push is cut to length 1.
    feed::fingerMove(1, {300, 1200});
    game.frames();
    EXPECT_NEAR(glm::distance(pushed, Vec2(0, 1)), 0, 1e-3f);
    EXPECT_THAT(seen, IsEmpty());

    feed::fingerDown(2, {2000, 800});
    feed::fingerUp(1, {300, 1200});
    game.frames(2);
    // Finger 1 belongs to the joystick, so its release is no "up"; finger 2 landed elsewhere and
    // counts as a gesture.
    EXPECT_THAT(seen, ElementsAre("released", "down"));
}

TEST_F(GesturesTest, DisablingTheJoystickLetsGo) {
    feed::fingerDown(1, {250, 150});
    game.frames();
    joystick->setEnabled(false);
    // No frame runs after setEnabled, so the release has to be sent from within that call.
    EXPECT_THAT(seen, ElementsAre("released"));
}

}  // namespace
}  // namespace qm
