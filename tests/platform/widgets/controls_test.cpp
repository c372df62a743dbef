/*
 * Drives buttons, toggles, sliders, text inputs, scroll lists and the focus of keys and pads with
 * fed input events, and checks what they report. A test loads a small screen with show(), feeds
 * taps, drags, keys or touches, and lets frames pass so that the widgets see them. Widgets answer
 * by calling Log.note; calls() hands over the notes and empties the log, so an expectation covers
 * only what happened since the last one. Unless a test resizes the window, its middle is the pixel
 * (640, 360).
 */
#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widgets.h"
#include "screen_fixture.h"

namespace qm {
namespace {

using Buttons = ScreenTest;
using Controls = ScreenTest;
using Focus = ScreenTest;
using Lists = ScreenTest;

// Empty when nothing has the focus, so a test can compare both cases as plain text.
std::string focusName() {
    return widgets().focused() ? widgets().focused()->object().name() : "";
}

// The button is 100 wide and centred 60 in from the corner, so it reaches from 10 to 110 units
// inward. Taps at 12 and 108 hit, taps at 8 and 112 miss, which makes two hits for each window.
TEST_F(Buttons, AreHitInTheirCornerAtEveryShapeOfWindow) {
    show(R"(
    - {name: Pause, Widget: 100, Anchor: {side: topRight, offset: [-60, -60]}, Button: {onClick: {call: Log.note, args: [hit]}}})");
    for (const Vec2 window : {Vec2(1024, 768), Vec2(1280, 720), Vec2(3360, 1440), Vec2(480, 800)}) {
        feed::resize(window.x, window.y);
        game.frames(2);
        // The smaller ratio wins, so that 960 by 720 units always fit: 3360 by 1440 gives min(2,
        // 3.5) = 2, and 480 by 800 gives min(1.11, 0.5) = 0.5. Pixels count up from the bottom
        // left, which puts the top right corner at the window's size.
        const float unit = std::min(window.y / 720, window.x / 960);
        for (const float inward : {8, 12, 108, 112}) tap(window - inward * unit);
        EXPECT_EQ(calls(), Calls({"hit", "hit"})) << window.x;
        EXPECT_LT(glm::distance(placeOf("Pause"), window - 60 * unit), 0.1f) << window.x;
    }
}

TEST_F(Buttons, ClickOnReleaseInsideWithTheArgumentsOfThatMoment) {
    show(R"(
    - name: Buy
      Widget: 100
      Button: {onPress: {call: Log.note, args: [down]}, onClick: {call: Log.note, args: [buy, {object: Log, field: price}]}})");
    // With game time all but stopped, the button must still press and click.
    Time::setScale(1e-7f);
    // Set after the screen was loaded, so buy25 shows that the field is read at the click and not
    // on loading.
    componentOn<CallLog>("Log").price = 25;
    tap("Buy");
    EXPECT_EQ(calls(), Calls({"down", "buy25"}));
    EXPECT_EQ(audio().timesPlayed("click"), 1);

    // Let go near the window's corner, far outside the button, the press is noted but the click is
    // not.
    drag(placeOf("Buy"), {5, 5});
    EXPECT_EQ(calls(), Calls({"down"}));

    componentOn<Button>("Buy").setAvailable(false);
    tap("Buy");
    EXPECT_EQ(calls(), Calls());
}

TEST_F(Buttons, TakeOneFingerEachAndLeaveOthersToTheGame) {
    show(R"(
    - {name: A, at: [-200, 0], Widget: 100, Button: {onClick: {call: Log.note, args: [a]}}}
    - {name: B, at: [200, 0], Widget: 100, Button: {onClick: {call: Log.note, args: [b]}}})");
    feed::fingerDown(1, placeOf("A"));
    feed::fingerDown(2, placeOf("B"));
    // This finger lands between the buttons, which span -250 to -150 and 150 to 250, so it stays
    // unclaimed.
    feed::fingerDown(3, {640, 360});
    game.frames();
    ASSERT_EQ(input().touches().size(), 3u);
    EXPECT_TRUE(input().touches()[1].claimed);
    EXPECT_FALSE(input().touches()[2].claimed);

    // Lifted in the opposite order to the presses, so b before a shows that a button follows its
    // own finger.
    feed::fingerUp(2, placeOf("B"));
    game.frames();
    feed::fingerUp(1, placeOf("A"));
    game.frames();
    EXPECT_EQ(calls(), Calls({"b", "a"}));
}

TEST_F(Buttons, OnlyWhatIsSeenAndInFrontTakesThePointer) {
    show(R"(
    - {name: Cover, Panel: {depth: 1}, children: [{name: Shield, Widget: 300, HitArea: {}}]}
    - {name: Window, Panel: {size: 200, clip: true}, children: [{name: Play, Widget: 100, Button: {}}]})");
    // Being visible and being reachable are separate answers. Play is drawn, but the Shield, 300
    // wide on a panel of depth 1, lies over it and takes the pointer.
    const auto& play = componentOn<Button>("Play");
    EXPECT_TRUE(play.isVisible());
    EXPECT_FALSE(play.isReachable());

    // A panel this faint no longer blocks what lies beneath. Its alpha goes back to 1 before the
    // scale becomes zero, so the second check rests on the scale alone.
    componentOn<Panel>("Cover").setAlpha(0.04f);
    EXPECT_TRUE(play.isReachable());
    componentOn<Panel>("Cover").setAlpha(1);
    objectNamed("Cover").setLocalScale(Vec3(0));
    EXPECT_TRUE(play.isReachable());
    EXPECT_FALSE(componentOn<HitArea>("Shield").isVisible());

    // The clipping panel reaches from -100 to 100 and the moved button from 110 to 210, wholly
    // outside. The Cover is still scaled to nothing, so it cannot be what hides Play.
    play.object().setLocalPosition({160, 0, 0});
    EXPECT_FALSE(play.isVisible());
    EXPECT_FALSE(play.isReachable());
}

TEST_F(Controls, TogglesAndSlidersTellOfThePlayersChangesOnly) {
    show(R"(
    - {name: Replays, prefab: ui_toggle, at: [0, 200], with: {onChange: {call: Log.note, args: [toggled]}}}
    - {name: Hats, prefab: ui_toggle, at: [-200, -200], Toggle: {group: kind, value: true}}
    - {name: Shoes, prefab: ui_toggle, at: [200, -200], Toggle: {group: kind}}
    - {name: Volume, prefab: ui_slider, with: {size: [252, 64], onChange: {call: Log.note, args: [slid]}}})");
    auto& volume = componentOn<Slider>("Volume");
    // Values set from code make no call, and the slider clamps 7 to 1.
    componentOn<Toggle>("Replays").setValue(true);
    volume.setValue(7);
    EXPECT_EQ(volume.value(), 1);
    EXPECT_EQ(calls(), Calls());

    tap("Replays");
    // The middle stands for 0.5, and 50 to the left of it reads 0.25, so the value runs over about
    // 200 units and not over the full width of 252.
    tap(placeOf("Volume") - Vec2(50, 0));
    EXPECT_FALSE(componentOn<Toggle>("Replays").value());
    EXPECT_NEAR(volume.value(), 0.25f, 0.01f);
    EXPECT_EQ(calls(), Calls({"toggled", "slid"}));
    // The pointer ends far below and to the left of the slider, which keeps hold of it and stops
    // at 0.
    drag(placeOf("Volume"), {0, 0});
    EXPECT_EQ(volume.value(), 0);

    // Choosing Shoes turns Hats off, since they share a group. The second tap must not turn Shoes
    // off, or the group would be left without a choice.
    tap("Shoes");
    tap("Shoes");
    EXPECT_TRUE(componentOn<Toggle>("Shoes").value());
    EXPECT_FALSE(componentOn<Toggle>("Hats").value());
}

TEST_F(Controls, InputsEditWholeCharactersMaskAndSave) {
    // Stored before the screen loads, because an input with saveAs takes its starting text from
    // there.
    prefs().setString("nickname", "Rex");
    show(R"(
    - {name: Name, prefab: ui_input, with: {maxLength: 6, saveAs: nickname}}
    - {name: Secret, prefab: ui_input, at: [0, -100], with: {masked: true, onSubmit: {call: Log.note, args: [sent]}}})");
    const auto shown = [](const char* name) { return objectNamed(name).getInChildren<Label>(); };
    EXPECT_EQ(shown("Secret")->text(), "Type here");

    tap("Name");
    // The line break is dropped, and the limit of 6 counts characters, not bytes: Rex and three
    // more fill it, so y and z are lost.
    feed::text("ż\n犬яyz");
    game.frames();
    EXPECT_EQ(componentOn<TextInput>("Name").value(), "Rexż犬я");
    // The caret moves to before я, so Backspace removes 犬, three bytes long, as one character. Tab
    // then saves the text and passes the editing on to Secret, where the next text arrives.
    hit(Key::Left);
    hit(Key::Backspace);
    hit(Key::Tab);
    EXPECT_EQ(prefs().getString("nickname"), "Rexżя");

    feed::text("añb");
    game.frames();
    // Three bullets for three characters, although ñ takes two bytes.
    EXPECT_EQ(shown("Secret")->text(), "•••");
    // With 63 characters in all, the masked text must still fit its label, while value() keeps
    // every one of them unmasked.
    feed::text(std::string(30, 'x'));
    feed::text(std::string(30, 'x'));
    game.frames();
    EXPECT_TRUE(shown("Secret")->fits());
    hit(Key::Return);
    EXPECT_EQ(componentOn<TextInput>("Secret").value(), "añb" + std::string(60, 'x'));
    EXPECT_EQ(calls(), Calls({"sent"}));
    EXPECT_FALSE(widgets().isEditing());
}

TEST_F(Controls, AnInputThatDisappearsGivesTheKeysBack) {
    // The text is joined straight on to the children key by show(), hence the leading line break.
    show("\n    - {name: Name, prefab: ui_input}");
    tap("Name");
    // Destroyed in the middle of editing. If the input still held the keyboard, Space would not
    // reach the game as Jump.
    objectNamed("Name").destroy();
    game.frames();
    feed::keyDown(Key::Space);
    game.frames();
    EXPECT_TRUE(input().buttonDown("Jump"));
}

// Three children 200 apart, of which A starts in the middle, and a second list with no children.
constexpr const char* LEVELS = R"(
    - name: Levels
      prefab: ui_list
      with: {size: [700, 200], spacing: 200}
      children:
        - {name: A, Widget: 160, Button: {onClick: {call: Log.note, args: [a]}}}
        - {name: B, Widget: 160, Button: {onClick: {call: Log.note, args: [b]}}}
        - {name: C, Widget: 160, Button: {onClick: {call: Log.note, args: [c]}}}
    - {name: Empty, prefab: ui_list, at: [0, 250], with: {size: [300, 100]}})";

TEST_F(Lists, ADragSettlesOnAChildAndClicksNothing) {
    show(LEVELS);
    auto& list = componentOn<ScrollList>("Levels");
    Calls announced;
    // The list tells of a child once when it settles there, not again for every frame it rests.
    list.centered.subscribe(&list, [&](Ref<Object> child) { announced.push_back(child->name()); });

    // A slow drag, under 3 pixels a frame, stops 40 short of B, and the list settles the rest of
    // the way. The press begins on A, whose button must not click.
    drag({640, 360}, {480, 360}, 60);
    game.wait(1);
    EXPECT_EQ(placeOf("B"), Vec2(640, 360));
    // At 300 pixels a frame the row is thrown well past its end, yet comes to rest on C, the last
    // child.
    drag({900, 360}, {0, 360}, 3);
    game.wait(1);
    EXPECT_EQ(placeOf("C"), Vec2(640, 360));
    EXPECT_EQ(announced, Calls({"B", "C"}));
    EXPECT_EQ(calls(), Calls());

    drag(placeOf("Empty"), {0, 600}, 3);
    EXPECT_FALSE(componentOn<ScrollList>("Empty").centeredChild());
}

TEST_F(Lists, TapsAndKeysCentreAChildBeforeTheyPressIt) {
    show(LEVELS);
    // B is 200 away from the middle, so the first tap only brings it there. Once it rests, the
    // same tap presses it.
    tap("B");
    game.wait(1);
    EXPECT_EQ(calls(), Calls());
    tap("B");
    EXPECT_EQ(calls(), Calls({"b"}));

    // From B, one press reaches C and the others find no further child, so Return presses C.
    for (int presses = 0; presses < 4; ++presses) hit(Key::Right);
    game.wait(1);
    hit(Key::Return);
    EXPECT_EQ(calls(), Calls({"c"}));
}

// Jump lies straight below Shop, but on a panel that is not navigable, so the focus must pass it
// by. The Popup starts inactive; its HitArea covers the whole screen and cuts the menu off once it
// is shown.
constexpr const char* MENU = R"(
    - {name: Hud, Panel: {navigable: false}, children: [{name: Jump, at: [0, -300], Widget: 90, Button: {}}]}
    - {name: Play, Widget: [300, 90], Button: {onClick: {call: Log.note, args: [play]}}}
    - {name: Shop, at: [0, -120], Widget: [300, 90], Button: {onClick: {call: Log.note, args: [shop]}}}
    - {name: Cog, at: [400, -100], Widget: 90, Button: {}}
    - name: Popup
      active: false
      Widget: {stretch: both}
      HitArea: {}
      children:
        - {name: Close, at: [-150, 200], Widget: 90, Button: {shortcut: back, onClick: {call: Log.note, args: [close]}}}
        - {name: Accept, at: [150, 200], Widget: 90, Button: {shortcut: confirm, onClick: {call: Log.note, args: [ok]}}})";

TEST_F(Focus, MovesAmongReachableControlsAndStaysInAPopup) {
    show(MENU);
    // The first Down has no focus to start from and lands on Play. The third stays on Shop, as
    // Jump beneath it is out of bounds.
    const std::pair<Key, const char*> steps[] = {
        {Key::Down, "Play"}, {Key::Down, "Shop"}, {Key::Down, "Shop"}, {Key::Right, "Cog"}, {Key::Left, "Shop"}};
    for (const auto& [key, expected] : steps) {
        hit(key);
        EXPECT_EQ(focusName(), expected);
    }
    hit(Key::Return);

    // Shop had the focus when the popup covered it. Down now goes to a control inside the popup
    // and not to one of the menu's.
    objectNamed("Popup").setActive(true);
    hit(Key::Down);
    EXPECT_EQ(focusName(), "Accept");
    // Left down, so that the game's button is asked about while the key is held. Close has the
    // shortcut back and takes the key, so Pause must not go down.
    feed::keyDown(Key::Escape);
    game.frames();
    EXPECT_FALSE(input().buttonDown("Pause"));
    EXPECT_EQ(calls(), Calls({"shop", "close"}));

    tap(Vec2(5, 5));
    EXPECT_EQ(focusName(), "");
}

TEST_F(Focus, APadWorksTheMenuButIsLeftAloneWithoutAFocus) {
    show(MENU);
    feed::VirtualPad pad;
    game.frames(2);
    // Nothing has the focus yet, so the pad's button goes through to the game and presses nothing
    // in the menu.
    pad.set(Key::Joystick1Button0, true);
    game.frames();
    EXPECT_TRUE(input().wentDown(Key::Joystick1Button0));
    pad.set(Key::Joystick1Button0, false);

    // The stick leans a little to the right, but its larger part decides: down. Held there it
    // repeats, reaching Play within 0.3 s and Shop within the next 0.3.
    pad.leftStick({0.2f, -1});
    game.wait(0.3);
    EXPECT_EQ(focusName(), "Play");
    game.wait(0.3);
    // With the focus on Shop, the same button presses it and is kept from the game.
    pad.set(Key::Joystick1Button0, true);
    game.frames();
    EXPECT_FALSE(input().wentDown(Key::Joystick1Button0));
    EXPECT_EQ(calls(), Calls({"shop"}));
}

}  // namespace
}  // namespace qm
