/*
 * Plays the tutorial from the menu to free play, once by waiting and once by taps and keys, and
 * pins the frame on which the introduction ends. Both playthroughs first go through the steps,
 * where the caller's callback decides how each one is passed, and then through the combo lesson,
 * which must come second because it starts where the last step ends.
 */
#include <gtest/gtest.h>

#include "platform/scene/time.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/sprite.h"
#include "state/prefs_keys_main.h"
#include "support/menu_visit.h"
#include "support/separate_run.h"

namespace qm {
namespace {

/// Each step, by a word of its text and the control that it shows.
constexpr std::pair<const char*, const char*> STEPS[] = {
    {"Run", "Joystick"},    {"jump", "JumpControl"},        {"swipe", "HitControl"},
    {"button", "Interact"}, {"challenge", "TutorialClock"},
};

void goThroughTheSteps(Playthrough& game, const std::function<void()>& advance) {
    startSinglePlayer(game);
    game.waitForWidget("TutorialText").wait(1s);
    for (const auto& [word, control] : STEPS) {
        EXPECT_NE(game.label("TutorialText").find(word), std::string::npos) << word;
        // Looks at all five controls in each step, so at "jump" JumpControl must show and the
        // other four must be hidden.
        for (const auto& step : STEPS) EXPECT_EQ(game.shows(step.second), step.second == control) << word;
        EXPECT_LT(Time::scale(), 1e-6f);
        advance();
    }
}

void watchTheComboLesson(Playthrough& game) {
    for (const std::string_view text : {"Smash things", "Smash a whole group", "Break these vases"}) {
        game.waitUntil(
            text, [&] { return game.shows("TipText") && game.label("TipText").starts_with(text); }, 12s);
    }
    game.waitForPlay().waitForWidget("Pause");
    EXPECT_FALSE(Object::find("TutorialSingleton"));
    EXPECT_FALSE(PrefsKeysMain::getFirstLaunch());

    const Vec3 start = game.dog().position();
    game.hold(Key::Up, 0.6s);
    EXPECT_GT(glm::distance(game.dog().position(), start), 0.3f);
}

TEST(Tutorial, RunsToItsEndUntouched) {
    Playthrough game = Playthrough::atMenu();
    goThroughTheSteps(game, [&] { game.wait(5s); });
    // The callback has already given this step 5 s, so the clock must still be up after 13 s.
    EXPECT_TRUE(game.wait(8s).shows("TutorialClock")) << "the last step waits longer";
    watchTheComboLesson(game);
}

TEST(Tutorial, TheIntroductionEndsOnTheFrameItsTimeIsUp) {
    Playthrough game = Playthrough::atMenu();
    startSinglePlayer(game);
    // Looks the tutorial up afresh on each call and gives an empty Ref until it exists, which the
    // wait below relies on.
    const auto below = [](std::string_view name) {
        const Ref<Object> tutorial = Object::find("TutorialSingleton");
        return tutorial ? tutorial->findBelow(name) : Ref<Object>();
    };
    game.waitUntil("the introduction", [&] { return below("Shade") && below("Shade")->get<Sprite>()->enabled(); });
    const auto firstStepShown = [&] { return below("TouchLayer")->get<Button>()->enabled(); };
    // The 0.3 s are 18 frames at 60 a second, so the 17th must still be too early.
    game.frames(17);
    EXPECT_FALSE(firstStepShown());
    game.frames(1);
    EXPECT_TRUE(firstStepShown()) << "0.3 s after the introduction began";
}

TEST(Tutorial, CanBeTappedThroughAndDoesNotComeAgain) {
    const TemporaryFolder folder;
    const Launch launch{.dataFolder = folder.path(), .tutorial = true};
    separateRun([&] {
        Playthrough game = Playthrough::atMenu(launch);
        // Flipped before use, so the five steps go by tap, Return, tap, Return, tap.
        bool byFinger = false;
        goThroughTheSteps(game, [&] {
            byFinger = !byFinger;
            (byFinger ? game.tap("TouchLayer") : game.press(Key::Return)).wait(0.6);
        });
        watchTheComboLesson(game);
    });
    // The launch is the same and still asks for the tutorial, so only what the first run left in
    // the folder can hold it back.
    separateRun([&] {
        Playthrough game = Playthrough::atMenu(launch);
        startSinglePlayer(game);
        game.waitForScene("ChooseLevel").wait(1s).tap("House_0_0").waitForScene("Loading").waitForScene("Home");
        game.waitForPlay();
        EXPECT_FALSE(Object::find("TutorialSingleton"));
        EXPECT_TRUE(game.wait(1s).shows("Pause"));
    });
}

}  // namespace
}  // namespace qm
