/*
 * Tests how a panel slides, scales, fades, shakes and sounds as it is shown or hidden, and a
 * component that plays sounds on widget events. The fixture builds the panel "Box" from a test's
 * settings, next to a second panel, "Other", that it can take along. It then almost stops game
 * time, so the animations must run on unscaled time. The child "Content" tells whether the panel
 * has switched its contents on. Many waits sit just before or after the end of an animation, so a
 * changed duration upsets them.
 */
#include <gtest/gtest.h>

#include "gui/panels/panel_animation_info.h"
#include "platform/audio/audio.h"
#include "platform/widgets/widget.h"
#include "support/input_feed.h"
#include "support/sandbox.h"

namespace qm {
namespace {

// Counts the messages sent to it under the name "ended".
class EndCounter : public Component {
public:
    static void describe(Type<EndCounter>& type) { type.method("ended", &EndCounter::ended); }
    void ended() { ++count; }
    int count = 0;
};

/// One panel, in a paused game.
class PanelAnimation : public testing::Test {
protected:
    // The text goes between the braces of Box's PanelAnimationInfo, so it must be a
    // comma-separated list of settings.
    PanelAnimationInfo& make(const std::string& fields) {
        game.load(
            "- Canvas: {}\n  children:\n"
            "    - {name: Other, PanelAnimationInfo: {Fade: true}, children: [name: Inner]}\n"
            "    - {name: Box, children: [name: Content], PanelAnimationInfo: {" +
            fields + "}}");
        Time::setScale(1e-7f);
        return componentOn<PanelAnimationInfo>("Box");
    }
    static Object& box() { return objectNamed("Box"); }
    static bool contentIsOn() { return objectNamed("Content").activeSelf(); }

    Sandbox game;
};

TEST_F(PanelAnimation, SlidesInAfterItsDelayAndOutAtOnceTakingItsChainAlong) {
    auto& panel = make(
        "SlideFrom: right, AnimationDelay: 0.5, additionalAnimationsToRun: [Other],"
        "useAnimationSound: true, soundOnAnimationStart: popup");
    EXPECT_FALSE(contentIsOn());
    panel.Animate(true, false);
    game.wait(0.4);
    EXPECT_EQ(box().localPosition(), Vec3(2000, 0, 0));
    // A repeated show must not start over. The 0.5 s delay and about 1 s of sliding end at 1.5 s,
    // which is 0.4 + 1.1; a restart would still be under way then.
    panel.Animate(true, false);
    game.wait(1.1);
    EXPECT_EQ(box().localPosition(), Vec3(0));
    EXPECT_EQ(componentOn<Widget>("Other").alpha(), 1);

    // Hiding skips the delay, so it is over after 1 s. The contents go off at the end of the slide
    // and not at its start, and the sound is not played again.
    panel.Animate(false, false);
    game.wait(0.9);
    EXPECT_TRUE(contentIsOn());
    game.wait(0.1);
    EXPECT_EQ(box().localPosition(), Vec3(2000, 0, 0));
    EXPECT_FALSE(contentIsOn());
    EXPECT_FALSE(objectNamed("Inner").activeSelf());
    EXPECT_EQ(audio().timesPlayed("popup"), 1);
}

TEST_F(PanelAnimation, AForcedShowIsInstantButAScaleHideTakesATenth) {
    auto& panel = make("ScaleAnimation: true");
    panel.Animate(true, true);
    game.frames();
    EXPECT_EQ(box().localScale(), Vec3(1));
    panel.Animate(false, true);
    // Still on after five frames and off after the sixth: six frames at 60 a second make 0.1 s.
    game.frames(5);
    EXPECT_TRUE(contentIsOn());
    game.frames();
    EXPECT_FALSE(contentIsOn());
}

TEST_F(PanelAnimation, AShowDuringAHideIsNotSwitchedOffByIt) {
    auto& panel = make("Fade: true, startWithAnimation: true");
    game.wait(1);
    panel.Animate(false, false);
    game.wait(0.5);
    // The hide is half done here. The wait of 2 s runs past the moment when it would have switched
    // the contents off.
    panel.Animate(true, false);
    game.wait(2);
    EXPECT_TRUE(contentIsOn());
    EXPECT_EQ(box().get<Widget>()->alpha(), 1);
}

TEST_F(PanelAnimation, OneWithoutSettingsFadesFromItsSecondCall) {
    auto& panel = make("disableWhenOfScreen: false");
    panel.Animate(true, false);
    // The first call gives the box no Widget, so there is nothing to fade yet. The second one
    // does, and fades it to 0, while the contents stay on because of the setting above.
    EXPECT_FALSE(box().get<Widget>());
    panel.Animate(false, false);
    game.wait(1);
    EXPECT_EQ(box().get<Widget>()->alpha(), 0);
    EXPECT_TRUE(contentIsOn());
}

TEST_F(PanelAnimation, TheNotifyingFormReportsEachTweenAndLeavesTheContentOn) {
    auto& panel = make("Fade: true, ScaleAnimation: true, FadeDuration: 0.5");
    const Ref<EndCounter> counter = Object::create("Listener")->add<EndCounter>();
    // The panel has not been shown yet, so hiding it has nothing to animate and sends no message.
    panel.Animate(false, counter->object(), "ended");
    game.wait(1);
    EXPECT_EQ(counter->count, 0);

    panel.Animate(true, true);
    panel.Animate(false, counter->object(), "ended");
    // Fade and scale both end within 0.5 s and report separately, hence two messages for one call.
    game.wait(0.5);
    EXPECT_EQ(counter->count, 2);
    EXPECT_TRUE(contentIsOn());
}

TEST_F(PanelAnimation, ShakesAndSoundsOnceWhenItHasArrived) {
    make("SlideFrom: top, useShakeAnimation: true, useAnimationSound: true, soundOnAnimationStart: popup")
        .Animate(true, false);
    // The slide is still under way at 0.9 s and over by 1.07 s, when the sound has played and the
    // shake has begun. The shake moves the contents and not the box, and has settled by 1.47 s.
    game.wait(0.9);
    EXPECT_EQ(audio().timesPlayed("popup"), 0);
    game.wait(0.17);
    EXPECT_EQ(audio().timesPlayed("popup"), 1);
    EXPECT_LT(objectNamed("Content").localPosition().y, -5);
    game.wait(0.4);
    EXPECT_NEAR(objectNamed("Content").localPosition().y, 0, 0.01f);
}

TEST(GUIPlaySound, PlaysAtItsTriggerOnly) {
    Sandbox game;
    game.load(R"(
- Canvas: {}
  Widget: 100
  Button: {sound: ""}
  GUIPlaySound:
    - {audioClip: tip, trigger: OnPress}
    - {audioClip: toggle, trigger: OnClick}
    - {audioClip: back, trigger: OnClick, enabled: false}
    - {audioClip: popup, trigger: OnEnable}
)");
    const auto played = [] {
        std::string names;
        for (const PlayedSound& sound : audio().history()) names += sound.clip + " ";
        return names;
    };
    // The load has already played "popup" by enabling the object, so the press adds "tip" alone.
    // The release completes the click and adds "toggle", while the disabled entry stays silent.
    feed::mouseDown({640, 360});
    game.frames();
    EXPECT_EQ(played(), "popup tip ");
    feed::mouseUp({640, 360});
    game.frames();
    EXPECT_EQ(played(), "popup tip toggle ");
}

}  // namespace
}  // namespace qm
