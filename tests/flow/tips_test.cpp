/*
 * Follows the HUD's tip box over time, then the tips placed in scenes and the slow-motion clock.
 * Requests go through showTip(), which lets one tip replace another after a pause, and the tests
 * sample the visible text at chosen moments. Those samples add up, since each one advances the
 * same clock.
 */
#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/tips/time_controller.h"
#include "flow/tips/tip_invoke.h"
#include "gui/hud/game_gui_controller.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "support/level_visit.h"

namespace qm {
namespace {

// Kept outside the fixture so the callback needs no capture. It is not reset between tests, and
// the one test that reads it counts from 0.
int confirmations = 0;

class Tips : public testing::Test {
protected:
    Tips() { game.enter("House_0_0"); }

    static GameGUIController& hud() { return componentOn<GameGUIController>("HUD"); }
    // A duration of 0 keeps the tip up until something replaces or hides it.
    static void tip(const std::string& text, float duration = 0) {
        hud().showTip(false, true, text, duration, nullptr, {});
    }
    static void offer(const std::string& text) {
        hud().showTip(true, false, text, 0, [](const PopupArgs&) { ++confirmations; }, {});
    }
    // Moves the clock on before looking, and gives an empty string while the box is hidden.
    std::string shownAfter(double seconds) { return game.wait(seconds).shows("TipText") ? game.label("TipText") : ""; }

    LevelVisit game;
};

TEST_F(Tips, OneReplacesAnotherAfterAPauseAndHidesByItself) {
    tip("first", 1);
    EXPECT_EQ(shownAfter(0.3), "first");
    tip("second", 4);
    EXPECT_EQ(shownAfter(0.8), "");
    EXPECT_EQ(shownAfter(4), "second");
    EXPECT_EQ(shownAfter(0.5), "");
}

// The second tip is asked for at 0.5 and the third at 1.2. At 1.8 the second is up, so the third
// request did not restart its pause. The third follows by 2.5.
TEST_F(Tips, ANewTipLetsOneThatWaitsForItsTurnComeFirst) {
    tip("first");
    EXPECT_EQ(shownAfter(0.5), "first");
    tip("second");
    EXPECT_EQ(shownAfter(0.7), "");
    tip("third", 3);
    EXPECT_EQ(shownAfter(0.6), "second") << "its pause ran on";
    EXPECT_EQ(shownAfter(0.7), "third");
    EXPECT_EQ(shownAfter(3), "");
}

// A tip sent during an offer is thrown away, not queued: nothing appears after the refusal. Two
// presses of Return confirm once, and the box then takes tips again.
TEST_F(Tips, AChallengeOfferShutsOthersOutUntilItIsAnswered) {
    offer("challenge");
    tip("dropped");
    EXPECT_EQ(shownAfter(2), "challenge");
    game.click("TipBox/No");
    EXPECT_EQ(shownAfter(2), "");
    EXPECT_EQ(confirmations, 0);

    offer("again");
    game.wait(1s).press(Key::Return).press(Key::Return);
    EXPECT_EQ(confirmations, 1);
    tip("welcome");
    EXPECT_EQ(shownAfter(0.5), "welcome");
}

TEST_F(Tips, HidingAlsoDropsOneThatWaitsForItsTurn) {
    tip("first");
    offer("left behind");
    hud().hideTip();
    EXPECT_EQ(shownAfter(2), "");
}

TEST_F(Tips, ASceneTipComesOnceAfterItsDelay) {
    const Ref<TipInvoke> invoke =
        game.load("- {prefab: tip, with: {key: Break these vases, after: 2, for: 1}}")->get<TipInvoke>();
    EXPECT_EQ(shownAfter(1.8), "");
    EXPECT_EQ(shownAfter(0.6), "Break these vases!");
    game.wait(3s);
    // More than the 2 second delay passes after this call, so a repeated tip would have shown up.
    invoke->invokeTip();
    EXPECT_EQ(shownAfter(2.5), "");
}

// At 60 frames a second a tenth of a second is six frames. The label's text is read directly, so
// the check does not depend on how far the box has faded in.
TEST_F(Tips, ASceneTipWithoutADelayComesOnTheFrameATenthOfASecondIsUp) {
    const auto text = [] { return componentOn<Label>("TipText").text(); };
    game.load("- {prefab: tip, with: {key: Break these vases, after: 0}}");
    game.frames(5);
    EXPECT_NE(text(), "Break these vases!");
    game.frames(1);
    EXPECT_EQ(text(), "Break these vases!");
}

TEST_F(Tips, ASceneTipStaysAwayWhenBrokenOffUnluckyOrOnline) {
    game.load("- prefab: tip")->get<TipInvoke>()->breakInvoke();
    game.load("- {prefab: tip, TipInvoke: {probability: 0}}");
    EXPECT_EQ(shownAfter(21), "");

    GameState::setMultiplayerMode(true);
    game.load("- {prefab: tip, with: {after: 0}}");
    EXPECT_EQ(shownAfter(1), "");
}

// Halfway down from 1 to 0.1 the scale is 0.55. The way back finishes within 0.55 seconds,
// although scaled time barely moves at first.
TEST(SlowMotion, EasesDownAndUpInRealTime) {
    Sandbox game;
    const Ref<TimeController> time = game.load("- TimeController: {}")->get<TimeController>();
    time->slowMoFreezeTime();
    game.wait(0.375);
    EXPECT_NEAR(Time::scale(), 0.55, 0.03);
    game.wait(0.4);
    EXPECT_EQ(Time::scale(), 0.1f);
    time->slowMoUnFreezeTime();
    game.wait(0.55);
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace qm
