/*
 * Drives menus with a virtual game pad and checks which buttons get clicked. The fixture loads
 * three buttons beside the bindings under test and logs each click as a letter, so a string such
 * as "CAB" gives both the choice and the order. Pad changes take effect when frames run, which the
 * fixture's helpers do after every change.
 */
#include <gmock/gmock.h>

#include "character/input/pad/wireless_controller_input_bindings.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/tween.h"
#include "platform/widgets/widget.h"
#include "support/input_feed.h"
#include "support/sandbox.h"

namespace qm {
namespace {

constexpr Key CONFIRM = Key::Joystick1Button0, BACK = Key::Joystick1Button3;
constexpr Key PREVIOUS = Key::Joystick1Button4, NEXT = Key::Joystick1Button5;

// Records which callbacks arrive and in what order; the stick's position is ignored.
class StickLog : public WirelessControllerInputBindings {
public:
    void LeftStickMoveStart(Vec2) override { calls += "start "; }
    void LeftStickMove(Vec2) override { calls += "move "; }
    void LeftStickStop(Vec2) override { calls += "stop "; }
    void Button1Down() override { calls += "1-down "; }
    void Button1Pressed() override { calls += "1-held "; }
    void Button4Down() override { calls += "4-down "; }

    std::string calls;
};

class PadMenusTest : public testing::Test {
protected:
    /// Buttons A, B and C, which the focus leaves alone; A is on a panel of its own.
    void load(const std::string& bindings) {
        // The bindings go inside the Pad's own braces, where the receiver finds them through the
        // reference to its own object.
        game.load(R"(
- {name: Pad, WirelessControllerInputReceiver: {inputBindings: .}, )" +
                  bindings + R"(}
- Canvas: {}
  Panel: {navigable: false}
  children:
    - {name: Popup, Panel: {}, children: [{name: A, Widget: 50, Button: {}, ColorTween: {from: "#ff0000", style: loop}}]}
    - {name: B, at: [100, 0], Widget: 50, Button: {}, ColorTween: {from: "#ff0000", style: loop}}
    - {name: C, at: [200, 0], Widget: 50, Button: {}, WirelessControllerGUIGameplayButtons: {backwardButtons: [C]}}
)");
        for (const Ref<Button>& button : Object::findAll<Button>()) {
            button->clicked.subscribe(button.get(), [this, button] { clicks += button->object().name(); });
        }
        game.frames(2);
    }

    /// The buttons that were clicked.
    std::string press(std::initializer_list<Key> buttons) {
        // Each button is held for one frame and released for one, so the same button twice in the
        // list counts as two presses.
        for (const Key button : buttons) {
            for (const bool down : {true, false}) {
                pad.set(button, down);
                game.frames();
            }
        }
        // Empties the log as it is returned. Clicks caused by a nudge beforehand are still in it
        // and come out here.
        return std::exchange(clicks, "");
    }

    void nudge(Vec2 direction) {
        // Held for three frames to show up a push that repeats, then centred so that the next
        // nudge is a new push.
        pad.directionalPad(direction);
        game.frames(3);
        pad.directionalPad({0, 0});
        game.frames();
    }

    Sandbox game;
    feed::VirtualPad pad;
    std::string clicks;
};

TEST_F(PadMenusTest, SticksStartMoveAndStopAndOneButtonActsInAFrame) {
    // The type must be known before a description that names it is loaded.
    runtime().types().add<StickLog>();
    load("StickLog: {}");
    pad.leftStick({0.5f, 0});
    game.frames(3);
    pad.leftStick({0.16f, 0});
    game.frames(2);
    // Three frames give a start and two moves. At 0.16 the stick counts as let go, so the next
    // frame stops it and the last one adds nothing.
    EXPECT_EQ(std::exchange(componentOn<StickLog>("Pad").calls, ""), "start move move stop ");

    pad.set(Key::Joystick1Button0, true);
    pad.set(Key::Joystick1Button2, true);
    game.frames(2);
    // Two buttons go down together, but one alone reports: down and held in the first frame, held
    // again in the second.
    EXPECT_EQ(componentOn<StickLog>("Pad").calls, "1-down 1-held 1-held ");
}

TEST_F(PadMenusTest, OnlyTheFirstUsableButtonIsPressed) {
    // The first entry is null and has to be passed over.
    load("WirelessControllerSimpleMenuBindings: {forwardButtons: [~, A, B, C]}");
    EXPECT_EQ(press({CONFIRM}), "A");
    // A is still active and enabled, but its panel is too faint for it to count as usable.
    componentOn<Panel>("Popup").setAlpha(0.04f);
    EXPECT_EQ(press({CONFIRM}), "B");
    componentOn<Button>("B").setEnabled(false);
    EXPECT_EQ(press({CONFIRM, BACK}), "CC") << "C has listed itself as a back button";
    objectNamed("C").setActive(false);
    EXPECT_EQ(press({CONFIRM, BACK}), "");
}

TEST_F(PadMenusTest, TabsWrapAndPassOverADisabledOneOnly) {
    load("WirelessControllerSimpleMenuBindings: {tabs: [A, B, C]}");
    // The choice starts at A, so going back wraps round to C, and two steps on lead to A and B.
    EXPECT_EQ(press({PREVIOUS, NEXT, NEXT}), "CAB");
    componentOn<Button>("C").setEnabled(false);
    // From B the first press lands on the disabled C and clicks nothing; the second goes on to A.
    EXPECT_EQ(press({NEXT, NEXT}), "A");
    componentOn<Panel>("Popup").setAlpha(0.04f);
    objectNamed("B").setActive(false);
    // From A: B is clicked though inactive, C is silent as it is disabled, and A is clicked though
    // its panel is faint.
    EXPECT_EQ(press({NEXT, NEXT, NEXT}), "BA") << "a tab is not asked whether it can be seen";
}

TEST_F(PadMenusTest, TheMainMenuChoosesByDirection) {
    load(R"(WirelessControllerMainMenuBindings:
         {singleplayerButton: A, multiplayerButton: B, singleplayerTween: A, multiplayerTween: B})");
    EXPECT_EQ(press({CONFIRM}), "A");
    nudge({-1, 0});
    EXPECT_EQ(press({CONFIRM}), "B");
    // The button that is not chosen pulses from white, so its tween shows nothing of the red it
    // was loaded with.
    EXPECT_EQ(componentOn<ColorTween>("A").from, Color::white());
    nudge({0, 1});
    EXPECT_EQ(press({CONFIRM}), "A");
    // Chosen again, it must get its own red back, which has to be remembered while it is white.
    EXPECT_EQ(componentOn<ColorTween>("A").from, (Color{1, 0, 0}));
}

TEST_F(PadMenusTest, TheShopLeafsOncePerPush) {
    load("WirelessControllerCatCustomizationBindings: {leftArrow: A, rightArrow: B}");
    for (const Vec2 direction : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1)}) nudge(direction);
    // Three pushes give three letters, although each was held for three frames.
    EXPECT_EQ(press({CONFIRM}), "ABB");
}

TEST_F(PadMenusTest, TheDiagnosticsShowWhatIsHeld) {
    game.load("- {prefab: menu_pad, WirelessControllerInputReceiver: {showDebugGUI: true}}");
    pad.set(NEXT, true);
    pad.directionalPad({0, -1});
    // Both inputs are still held when the text is read; letting go first would leave nothing to
    // show.
    EXPECT_THAT(game.frames(3).screenText(), testing::AllOf(testing::HasSubstr("Pressed Button : Joystick1Button5"),
                                                            testing::HasSubstr("Axis 6 : -1.000")));
}

}  // namespace
}  // namespace qm
