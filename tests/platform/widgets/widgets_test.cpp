/*
 * Checks what lies beneath the controls: tweens, layout, the search for the control under a point,
 * the life of sprite textures, errors in scene data and the drawn picture. Tests on ScreenTest
 * compare positions, hits and calls after a set time, a resize or a change to the objects. The
 * rest make their own Sandbox where they need one, since they look at textures that outlive it,
 * loads that fail or a smaller window. Canvas coordinates start in the middle of the screen and
 * grow to the right and upwards.
 */
#include "platform/widgets/widgets.h"

#include <gmock/gmock.h>

#include "platform/render/graphics.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/sprite_art.h"
#include "platform/widgets/tween.h"
#include "platform/widgets/widget.h"
#include "screen_fixture.h"

namespace qm {
namespace {

using Layout = ScreenTest;
using Tweens = ScreenTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Tweens, RunInRealTimeWaitTheirDelayAndEndOnce) {
    show(R"(
    - name: Note
      PositionTween: {to: [0, 60, 0], duration: 1, delay: 0.5, enabled: false, onEnd: {call: Log.note, args: [end]}})");
    // Game time nearly stands still from here, so whatever moves runs on real time.
    Time::setScale(1e-7f);
    const Object& note = objectNamed("Note");
    // The tween is disabled in the data, so it starts here and not on loading. It waits until 0.5
    // s, is halfway at 1 s with y = 30, and ends at 1.5 s on exactly 60.
    note.get<Tween>()->restart();
    game.wait(0.5);
    EXPECT_NEAR(note.localPosition().y, 0, 0.01f);
    game.wait(0.5);
    EXPECT_NEAR(note.localPosition().y, 30, 0.01f);
    game.wait(0.5);
    EXPECT_EQ(note.localPosition().y, 60);
    EXPECT_EQ(calls(), Calls({"end"}));
    game.wait(1);
    EXPECT_EQ(calls(), Calls());
}

TEST_F(Tweens, CanRestartFromTheirOwnEndAndSwingForever) {
    // The entry .restart names a method of the tween itself and comes before the note, so a lap
    // must be noted even though the tween has already begun again.
    show(R"(
    - {name: Blink, AlphaTween: {from: 0, to: 1, duration: 0.5, onEnd: [.restart, {call: Log.note, args: [lap]}]}}
    - {name: Pulse, ScaleTween: {to: 2, duration: 0.5, style: pingPong}})");
    // One frame has already passed in show(), so this makes 1.75 s. Laps end at 0.5, 1 and 1.5 s,
    // and the fourth is then halfway, at an alpha of 0.5.
    game.wait(1.75 - Sandbox::FRAME);
    EXPECT_EQ(calls().size(), 3u);
    EXPECT_NEAR(componentOn<Widget>("Blink").alpha(), 0.5f, 0.01f);
    // At 1.9 s the scale is in its fourth leg of 0.5 s, on the way back from 2 to 1 and 0.8 of the
    // way through: 2 - 0.8 = 1.2.
    game.wait(0.15);
    EXPECT_NEAR(objectNamed("Pulse").localScale().x, 1.2f, 0.01f);
}

TEST_F(Layout, StretchesAnchorsAndGridsFollowTheirFrame) {
    show(R"(
    - name: Bar
      Widget: {size: [0, 100], stretch: horizontal, margin: [40, 0], pivot: bottom}
      Anchor: bottom
      children: [{name: Slide, at: [0, -7], children: [{name: End, Widget: 10, Anchor: topRight}]}]
    - {Grid: {cell: [100, 50], columns: 2}, children: [{name: A}, {name: Off, active: false}, {name: B}, {name: C}]})");
    // A unit is one pixel at this size, so the canvas runs from -840 to 840 and from -360 to 360.
    feed::resize(1680, 720);
    game.frames(2);
    // A margin of 40 at either end leaves 1680 - 80 = 1600, starting at -800.
    EXPECT_EQ(componentOn<Widget>("Bar").canvasRect(), Rect({-800, -360, 1600, 100}));
    // Slide has no Widget, so End is anchored to the Bar above it, whose top right corner is (800,
    // -260). Slide's offset of -7 still counts.
    EXPECT_EQ(objectNamed("End").position(), Vec3(800, -267, 0));
    // The inactive child takes no cell. A and B fill the first row, and C, alone in the second, is
    // centred at 0.
    EXPECT_EQ(objectNamed("A").position(), Vec3(-50, 25, 0));
    EXPECT_EQ(objectNamed("B").position(), Vec3(50, 25, 0));
    EXPECT_EQ(objectNamed("C").position(), Vec3(0, -25, 0));
}

TEST_F(Layout, ReachesWhatIsMovedInPlay) {
    show(R"(
    - {name: Holder}
    - name: Off
      active: false
      children:
      - {name: Corner, Widget: 10, Anchor: topRight}
      - {name: Pause, Widget: 100, Button: {onClick: {call: Log.note, args: [hit]}}})");
    // Both objects sat under an inactive parent until now and wake under the new one. Holder has
    // no Widget, so Corner's frame is the canvas, with its corner at (1680 / 2, 720 / 2) = (840,
    // 360).
    objectNamed("Corner").setParent(objectNamed("Holder"));
    objectNamed("Pause").setParent(objectNamed("Holder"));
    feed::resize(1680, 720);
    game.frames(2);
    EXPECT_EQ(objectNamed("Corner").position(), Vec3(840, 360, 0)) << "a moved anchor does not follow its frame";
    tap("Pause");
    EXPECT_EQ(calls(), Calls({"hit"})) << "a moved control is not reached";
}

// The screens' controls are found in an outline kept from frame to frame, which what play does to the screens must
// not leave behind.
TEST_F(Layout, ReachesControlsAsPlayAddsHidesAndTakesThemAway) {
    show(R"(
    - {name: Bare, at: [-200, 0, 0], Widget: 100}
    - {name: Shown, at: [200, 0, 0], Widget: 100, Button: {onClick: {call: Log.note, args: [shown]}}})");
    // Goes by the Widget, where placeOf() goes by the HitArea, because Bare has no control before
    // its Button is added or after it is destroyed.
    const auto hitOn = [](std::string_view name) {
        const Vec2 middle = componentOn<Widget>(name).screenRect().center();
        return widgets().controls().hitAt(Canvas::fromPixels(middle));
    };
    const Ref<Button> added = objectNamed("Bare").add<Button>();
    game.frames();
    EXPECT_EQ(hitOn("Bare"), Ref<HitArea>(added)) << "a control added in play is not reached";

    objectNamed("Shown").setActive(false);
    game.frames();
    EXPECT_EQ(hitOn("Shown"), Ref<HitArea>()) << "a hidden control is reached";
    objectNamed("Shown").setActive(true);
    tap("Shown");
    EXPECT_EQ(calls(), Calls({"shown"})) << "a control shown again is not reached";

    // Only the Button goes. The object and its Widget stay, so the same place can be asked about
    // again.
    added->destroy();
    game.frames();
    EXPECT_EQ(hitOn("Bare"), Ref<HitArea>()) << "a control taken away is reached";
    // Placed where Bare is, which no longer has a control, so a hit there can only be the new
    // button.
    const Ref<Object> late = Object::create("Late", objectNamed("Log"));
    late->setLocalPosition(Vec3(-200, 0, 0));
    late->add<Widget>()->setSize(Vec2(100));
    const Ref<Button> lateButton = late->add<Button>();
    game.frames();
    EXPECT_EQ(hitOn("Late"), Ref<HitArea>(lateButton)) << "a control made in play is not reached";
}

TEST(SpriteArtPixels, AreLetGoOnlyWhenNotDrawnSinceTheLastScene) {
    const SpriteArt& drawn = *SpriteArt::find("banner_blue");
    const SpriteArt& left = *SpriteArt::find("banner_green");
    const TexturePtr first = drawn.texture();
    // Held weakly, so the test does not itself keep alive the texture that it expects to go.
    const std::weak_ptr<Texture> before = left.texture();
    const Picture pixels = left.texture()->picture();

    SpriteArt::forgetUnused();
    // Asking for the texture counts as use, so the next call keeps it. The green one is not asked
    // for between the two calls and is let go.
    drawn.texture();
    SpriteArt::forgetUnused();
    EXPECT_EQ(drawn.texture(), first);
    EXPECT_TRUE(before.expired());
    // Asked for again, the art makes a new texture with the same pixels.
    EXPECT_EQ(left.texture()->picture(), pixels);
}

TEST(SpriteArtPixels, EndWithTheEngine) {
    std::weak_ptr<Texture> pixels;
    {
        const Sandbox game;
        pixels = SpriteArt::find("banner_blue")->texture();
        // The test holds only a weak pointer, so getting the same texture again shows that
        // something in the running engine keeps it.
        EXPECT_EQ(SpriteArt::find("banner_blue")->texture(), pixels.lock());
    }
    EXPECT_TRUE(pixels.expired());
}

TEST(ScreenData, UnknownNamesAreReportedWithTheirLine) {
    Sandbox game;
    const std::pair<const char*, const char*> mistakes[] = {
        {"Sprite: coinn", "fixture.yaml:2: unknown sprite 'coinn'"},
        {"Label: no such key", "fixture.yaml:2: unknown text key 'no such key'"},
        {"Button: Nobody.play", "fixture.yaml:2: unknown reference 'Nobody'"},
    };
    for (const auto& [line, message] : mistakes) {
        // The mistake stands on the second line of the scene, hence the 2 in the messages.
        const std::string scene = std::string("- name: Thing\n  ") + line;
        EXPECT_THAT([&] { game.load(scene); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(ScreenDrawing, ShowsDepthAlphaClippingFillsAndText) {
    Sandbox game({.window = {.width = 640, .height = 360}});
    game.load(R"(
- Canvas: {}
  children:
    - {at: [-400, 200], Sprite: {sprite: solid, size: 100, color: "#ff0000", depth: 1}}
    - {Sprite: {sprite: solid, stretch: both, color: "#000000"}}
    - {at: [-200, 200], Widget: {color: "#ffffff80"}, children: [Sprite: {sprite: solid, size: 100}]}
    - {at: [0, 200], Panel: {size: 100, clip: true}, children: [Sprite: {sprite: solid, size: 300}]}
    - {at: [200, 200], Sprite: {sprite: solid, size: 100, amount: 0.5}}
    - {at: [400, 200], Sprite: {sprite: solid, size: 100, amount: 0.25, fill: radial}}
    - {at: [0, -200], Label: {text: I, fontSize: 200, color: "#00ff00", outline: 12, outlineColor: "#0000ff"}}
)");
    game.frames();
    const Picture frame = graphics().capture();
    // The window shows the canvas at half size. A point is halved and counted from the middle,
    // (320, 180), with y turned over because rows run downwards: (-400, 200) becomes (120, 80).
    const auto at = [&](int x, int y) { return frame.at(320 + x / 2, 180 - y / 2); };

    // The red square comes before the black background in the data, but its depth of 1 puts it in
    // front.
    EXPECT_EQ(at(-400, 200), Pixel({255, 0, 0, 255}));
    // White at an alpha of 0x80 over black gives about 128; the sprite takes on the colour of its
    // parent Widget.
    EXPECT_NEAR(at(-200, 200).r, 128, 2);
    // In order: inside the clipping panel, in the left half of the half-filled square, and in the
    // top right quarter of the radial one.
    for (const glm::ivec2 lit : {glm::ivec2(40, 160), {180, 200}, {420, 220}})
        EXPECT_EQ(at(lit.x, lit.y).r, 255) << lit.x;
    // The first two lie 10 past the panel's edge, to the right and below. Then come the empty
    // right half and two of the empty quarters.
    for (const glm::ivec2 dark : {glm::ivec2(60, 200), {0, 140}, {220, 200}, {420, 180}, {380, 220}}) {
        EXPECT_EQ(at(dark.x, dark.y).r, 0) << dark.x;
    }
    EXPECT_EQ(at(0, -200), Pixel({0, 255, 0, 255}));
    EXPECT_EQ(at(-22, -200), Pixel({0, 0, 255, 255}));
}

}  // namespace
}  // namespace qm
