/*
 * Changes the settings by mouse, keyboard and pad, and checks that they take effect, are stored
 * and come back at the next launch. Tests that need a relaunch use two separate runs over one data
 * folder, so that nothing but the stored files links them. The others prepare a preference or a
 * switch before the menu opens and then visit the Settings scene from there.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/widgets.h"
#include "state/config_data.h"
#include "state/prefs_keys_main.h"
#include "support/input_feed.h"
#include "support/playthrough.h"
#include "support/separate_run.h"

namespace qm {
namespace {

// The row must exist and hold a Toggle, as neither search is checked.
bool isOn(std::string_view row) {
    return objectNamed("Rows").findBelow(row)->getInChildren<Toggle>()->value();
}

TEST(Settings, TakeEffectAndSurviveARelaunch) {
    const TemporaryFolder data;
    // Serves both runs: once right after the settings are left, once after the relaunch. It starts
    // at the menu and ends in the Settings scene, which the second run relies on to read the rows.
    const auto expectApplied = [](Playthrough& game) {
        EXPECT_EQ(graphics().quality(), 2);
        EXPECT_TRUE(PrefsKeysMain::getReplaysOn());
        EXPECT_EQ(audio().countPlaying("menu_theme"), 0);
        // Forgets the earlier clicks, so that the count of 0 speaks only of the button pressed
        // next, now that sound is off.
        audio().clearHistory();
        game.click("Settings").waitForScene("Settings");
        EXPECT_EQ(game.timesHeard("click"), 0);
    };

    separateRun([&] {
        Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});
        // Fixes the starting point before the scene opens: one click on Quality then goes from 1
        // to 2, the value expected afterwards.
        PrefsKeysMain::setQuality(1);
        game.click("Settings").waitForScene("Settings");
        EXPECT_EQ(game.timesHeard("click"), 1);
        EXPECT_EQ(audio().countPlaying("menu_theme"), 1);
        game.click("Sound").tap("Music").click("Quality").click("Replays");
        // Drags from the middle of the track to its right end, with a frame after each event so
        // that press, move and release are seen one by one.
        const Rect track = componentOn<Slider>("Slider").screenRect();
        feed::mouseDown(track.center());
        game.frames();
        feed::mouseMove({track.max().x, track.center().y});
        game.frames();
        feed::mouseUp({track.max().x, track.center().y});
        game.frames();
        // Sound is already switched off here, yet the stored volume must still be 1, since it is
        // written only on leaving. The message names what went wrong if it is not.
        EXPECT_EQ(PrefsKeysMain::getSoundVolume(), 1) << "stored before leaving";
        game.press(Key::Escape).waitForScene("MainMenu");
        expectApplied(game);
    });
    separateRun([&] {
        Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});
        expectApplied(game);
        EXPECT_FALSE(isOn("Sound") || isOn("Music"));
        EXPECT_TRUE(isOn("Replays"));
        EXPECT_EQ(game.label("Choice"), "High");
        EXPECT_EQ(componentOn<Slider>("Slider").value(), 1);
        game.click("Music").click("Back").waitForScene("MainMenu");
        EXPECT_EQ(audio().countPlaying("menu_theme"), 1);
    });
}

TEST(Settings, AQualityBeyondTheListShowsTheLastAndStaysUntilItIsCycled) {
    Playthrough game = Playthrough::atMenu({.prepare = [] { PrefsKeysMain::setQuality(5); }});
    EXPECT_EQ(game.click("Settings").waitForScene("Settings").label("Choice"), "High");
    game.click("Back").waitForScene("MainMenu");
    // The list shows its last entry for the 5, but a visit that changes nothing must not write
    // that entry back. Cycling goes from the last to the first, so 0 is stored after that.
    EXPECT_EQ(PrefsKeysMain::getQuality(), 5);

    EXPECT_EQ(game.click("Settings").click("Choice").label("Choice"), "Low");
    game.click("Back");
    EXPECT_EQ(PrefsKeysMain::getQuality(), 0);
}

TEST(Settings, HaveNoReplayRowWithoutTheRecorder) {
    Playthrough game = Playthrough::atMenu({.prepare = [] { ConfigData::EVERYPLAY_ENABLED = false; }});
    EXPECT_FALSE(game.click("Settings").waitForScene("Settings").shows("Replays"));
}

TEST(Settings, AreReachedAndChangedByPad) {
    Playthrough game = Playthrough::atMenu();
    feed::VirtualPad pad;
    // Holds the button for two frames so that the press is noticed, then waits long enough for a
    // scene to change.
    const auto push = [&](Key button) {
        pad.set(button, true);
        game.frames(2);
        pad.set(button, false);
        game.wait(1.5);
    };
    // With nothing selected this gives an empty string, so the comparison fails with a readable
    // message.
    const auto focused = [] { return widgets().selected() ? widgets().selected()->object().path() : ""; };

    game.wait(1s);  // for the buttons to come in
    game.nudge(pad, {0, -1}, 3);
    game.nudge(pad, {-1, 0}, 3);
    EXPECT_EQ(focused(), "Screen/MainButtons/Settings/Button");
    push(Key::Joystick1Button0);
    EXPECT_EQ(runtime().sceneName(), "Settings");

    game.nudge(pad, {0, -1}, 2);
    EXPECT_EQ(focused(), "Screen/Frame/Rows/CameraSpeed/Slider");
    // Two steps right raise the camera speed above 0.5. One step down then reaches the replay
    // switch, which the first button turns on, and the second button goes back to the menu.
    game.nudge(pad, {1, 0}, 2);
    game.nudge(pad, {0, -1});
    push(Key::Joystick1Button0);
    push(Key::Joystick1Button1);
    EXPECT_EQ(runtime().sceneName(), "MainMenu");
    EXPECT_GT(PrefsKeysMain::getCameraSensitivity(), 0.5f);
    EXPECT_TRUE(PrefsKeysMain::getReplaysOn());
}

}  // namespace
}  // namespace qm
