// What must hold for every screen of `allScreens`, and for those inside a level.

#include "support/screens.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "gui/hud/game_gui_controller.h"
#include "platform/services/device.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/widgets.h"
#include "support/input_feed.h"
#include "support/level_visit.h"
#include "support/separate_runs.h"

namespace qm {

namespace {

// Takes a new snapshot at each call, so the result holds for the screen as it is now. Call it
// again after anything that opens, closes or hides elements.
template <class T>
std::vector<Ref<T>> visible() {
    std::vector<Ref<T>> found;
    const Snapshot screen = widgets().snapshot();
    for (const Snapshot::Entry& entry : screen.entries()) {
        const Ref<T> element = entry.element.as<T>();
        if (element && element->isVisible()) found.push_back(element);
    }
    return found;
}

/// The entries of a list may run off the edge.
bool isWhollyOnScreen(const ScreenElement& element) {
    if (element.object().getInParents<ScrollList>()) return true;
    const Rect box = element.canvasRect();
    // A box inside the canvas overlaps it by its full size, which gives a distance of 0. One that
    // sticks out by 3 units on the right loses 3 units of width and fails, while less than 1 unit
    // passes as rounding.
    return glm::distance(overlap(box, Canvas::area()).size(), box.size()) < 1;
}

/// Presses the mouse there, and lets go off the window, so that nothing is clicked.
Ref<HitArea> controlPressedAt(Playthrough& game, Vec2 pixels) {
    constexpr Vec2 OUTSIDE{-500};
    // Clears the selection first, so that a press that hits nothing returns an empty reference and
    // not the control of the press before.
    widgets().select({}, ControlScheme::pointer);
    feed::mouseMove(pixels);
    feed::mouseDown(pixels);
    game.frames();
    // Read while the button is still down: the press itself selects the control under the pointer,
    // and no click is needed to learn which one it was.
    const Ref<HitArea> pressed = widgets().selected();
    feed::mouseMove(OUTSIDE);
    feed::mouseUp(OUTSIDE);
    game.frames();
    return pressed;
}

void expectWholeTexts() {
    // Without this the loop would pass on a screen that shows no label at all. A failed ASSERT
    // leaves only this function, and the caller goes on.
    ASSERT_FALSE(visible<Label>().empty());
    for (const Ref<Label>& label : visible<Label>()) {
        SCOPED_TRACE(fmt::format("{} in {}: \"{}\"", label->object().path(), localization().language(), label->text()));
        EXPECT_TRUE(label->hasGlyphs());
        EXPECT_TRUE(label->fits());
        EXPECT_TRUE(isWhollyOnScreen(*label));
    }
}

// The controls are collected once and then pressed at each window size, so they must stay alive
// through the resizes. The window is left at the last size, 640 by 360, for whatever the caller
// does next.
void expectControlsHitAtEveryShape(Playthrough& game) {
    std::vector<Ref<HitArea>> controls = visible<HitArea>();
    // Entries of a scroll list may lie beyond its edge, where a press cannot reach them, so they
    // are left out along with controls that are covered or take no focus.
    std::erase_if(controls, [](const Ref<HitArea>& control) {
        return !control->takesFocus() || !control->isReachable() || control->object().getInParents<ScrollList>();
    });

    // The shapes are 4:3, 16:9, 21:9 and a small 16:9, which covers both a change of proportion
    // and a change of scale alone.
    for (const glm::ivec2 window : {glm::ivec2{1024, 768}, {1920, 1080}, {2520, 1080}, {640, 360}}) {
        feed::resize(window.x, window.y);
        // Lets the layout follow the new size before any rectangle is read from it.
        game.frames(2);
        for (const Ref<HitArea>& control : controls) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", control->object().path(), window.x, window.y));
            EXPECT_TRUE(isWhollyOnScreen(*control));
            // The press is aimed at the picture that the player sees, not at the hit area, so a
            // hit area that has drifted away from its picture fails. A control with no picture
            // beside it is measured by its own rectangle.
            const Ref<Widget> picture = control->sibling<Widget>();
            const Rect drawn = picture ? picture->canvasRect() : control->canvasRect();
            // The centre and two opposite points on a diagonal, each 30% of the size away from it,
            // which leaves 20% to the edges.
            for (const Vec2 offset : {Vec2(0), Vec2(-0.3f), Vec2(0.3f)}) {
                const Vec2 units = drawn.center() + offset * drawn.size();
                // Canvas units count from the middle of the window and scale with its height
                // alone. At 1920x1080 the unit point (0, 0) becomes pixel (960, 540), and a y of
                // half of SMALLEST.y adds another 540 and lands on the edge.
                const Vec2 pixels = Vec2(window) / 2.0f + units * static_cast<float>(window.y) / Canvas::SMALLEST.y;
                EXPECT_TRUE(controlPressedAt(game, pixels) == control);
            }
        }
    }
}

/// The scene of a screen: its name up to the suffix of its state.
std::string sceneOf(const ScreenVisit& screen) {
    // A name without an underscore is returned whole, because find then gives npos.
    return screen.name.substr(0, screen.name.find('_'));
}

// Each scene is listed once, in the order of its first screen. The names become the test
// parameters, so this runs before the first test and allScreens must work without a game.
std::vector<std::string> scenesOfScreens() {
    std::vector<std::string> scenes;
    for (const ScreenVisit& screen : allScreens()) {
        if (std::ranges::find(scenes, sceneOf(screen)) == scenes.end()) scenes.push_back(sceneOf(screen));
    }
    return scenes;
}

class EveryScreenOfAScene : public testing::TestWithParam<std::string> {};

/// Each screen of the scene is launched once in each language and once more to press its controls. The screens of one
/// scene read much the same assets, so all these runs share one test: each is given what those before it read.
TEST_P(EveryScreenOfAScene, ShowsItsTextsWholeInEveryLanguageAndTakesPressesWhereItsControlsAreDrawnAtEveryShape) {
    // One object serves all the runs below, since it is what carries the assets read by one run
    // over to the next. One for each run would make every launch read them afresh.
    SeparateRuns separateRuns;
    for (const ScreenVisit& screen : allScreens()) {
        if (sceneOf(screen) != GetParam()) continue;
        SCOPED_TRACE(screen.name);
        for (const std::string& language : localization().languages()) {
            // Here as well as on each label, for a run that fails before it finds any, or crashes.
            SCOPED_TRACE(language);
            separateRuns([&] {
                Playthrough game({.width = 960, .height = 720});
                // Start-up takes its language from the device, so setting only the localization
                // could be undone on the way to the screen. Both are set before it opens.
                device().language = language;
                localization().setLanguage(language);
                screen.open(game);

                expectWholeTexts();
            });
        }
        separateRuns([&] {
            Playthrough game;
            screen.open(game);
            expectControlsHitAtEveryShape(game);
        });
    }
}

// GoogleTest wants test names that are unique and made of letters, digits and underscores, so
// scene names have to keep to that.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenOfAScene, testing::ValuesIn(scenesOfScreens()),
                         [](const auto& test) { return test.param; });

/// Loading a level is slow, so one visit passes through all that it shows.
void passThroughALevelsScreens(Playthrough& game, const std::function<void()>& check) {
    // Both references are used to the very end, so no step in between may leave the level.
    GameGUIController& hud = componentOn<GameGUIController>("HUD");
    GameflowController& level = componentOn<GameflowController>("GameflowController");
    // The wait lets a popup finish coming in, so that its texts and controls are checked where
    // they come to rest.
    const auto look = [&](double after = 1) {
        game.wait(after);
        check();
    };
    level.timeChallengeActivatorEntered();
    look();
    game.click("InfoPopup/Ok").waitForWidget("Timer");
    look(3);
    level.pauseGame();
    look();
    // Menu first asks whether to give up the challenge, and that question is one of the popups to
    // check. Answering No below keeps the level loaded.
    game.click("PausePopup/Menu");
    look(1.5);
    game.click("InfoPopup/No").wait(1s);
    // Ends the challenge at once, where letting the clock run out would take two minutes of game
    // time.
    level.endTimeChallenge();
    look(4);
    game.click("RecordPopup/Resume").wait(1s);
    level.pauseTime();
    level.hideHud();
    hud.showDoorInteractionPopup(levelNamed("Garden_0_0"), levelNamed("House_0_0"), 1);
    look();
    // The door popup goes before the next one comes, so that each is checked without the other in
    // its way.
    hud.hideDoorInteractionPopup();
    hud.showUpgradeCharacterPopup();
    look();
}

TEST(ScreensOfALevel, ShowTheirTextsWholeInEveryLanguage) {
    SeparateRuns separateRuns;
    for (const std::string& language : localization().languages()) {
        separateRuns([&] {
            // The language is set in the preparation, so that the level's texts come up in it from
            // the start.
            Playthrough game = Playthrough::inLevel(
                "House_0_0", {.width = 960, .height = 720, .prepare = [&] { localization().setLanguage(language); }});
            passThroughALevelsScreens(game, expectWholeTexts);
        });
    }
}

TEST(ScreensOfALevel, TheTutorialsTextsAreWholeInEveryLanguage) {
    SeparateRuns separateRuns;
    for (const std::string& language : localization().languages()) {
        separateRuns([&] {
            Playthrough game = Playthrough::atMenu({.width = 960, .height = 720});
            localization().setLanguage(language);
            Levels::Instance()->loadLevel(Levels::Instance()->firstLevelParams, true, false);
            game.waitForWidget("TutorialText");
            // The tutorial slows or stops time while it waits for a touch. Each round checks one
            // page and taps on, whatever the number of pages, and the loop ends when time runs at
            // full speed again.
            while (Time::scale() < 1) {
                game.wait(1s);
                expectWholeTexts();
                game.click("TouchLayer");
            }
            game.waitForWidget("TipText").wait(1s);
            expectWholeTexts();
        });
    }
}

TEST(ScreensOfALevel, TakePressesWhereTheirControlsAreDrawnAtEveryShape) {
    Playthrough game = Playthrough::inLevel("House_0_0");
    // The check resizes the window at each stop, so the clicks that lead to the next popup are
    // made at the last size it tried.
    passThroughALevelsScreens(game, [&] { expectControlsHitAtEveryShape(game); });
}

}  // namespace
}  // namespace qm
