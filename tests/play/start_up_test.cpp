/*
 * Launches the game from its first scene and checks the way to the menu, the first and second
 * game, the language, and the handling of a damaged save. Tests that compare launches run each one
 * apart and share only a data folder. The rest follow a single launch, reading the current scene,
 * the widgets and the number of objects that live on from scene to scene.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "flow/levels/levels.h"
#include "gui/overlay/info_feedback.h"
#include "platform/audio/audio.h"
#include "platform/scene/runtime.h"
#include "platform/services/device.h"
#include "platform/widgets/localization.h"
#include "state/prefs_keys_main.h"
#include "support/menu_visit.h"
#include "support/separate_run.h"

namespace qm {
namespace {

TEST(StartUp, PassesThroughTheChainToTheMenuWithinASecond) {
    Playthrough game;
    std::vector<std::string> scenes;
    // Called again and again by waitUntil, this notes a scene only when it differs from the last
    // one noted, so each stay counts once. The name is empty while no scene is loaded, and that is
    // skipped.
    const auto reachedMenu = [&] {
        const std::string& scene = runtime().sceneName();
        if (!scene.empty() && (scenes.empty() || scenes.back() != scene)) scenes.push_back(scene);
        return game.shows("SinglePlayer");
    };
    // The limit of one second is part of what is tested.
    game.waitUntil("the menu", reachedMenu, 1s);

    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreenOnlyLoading", "Splashscreen", "SecondSplashscreen",
                                                "Connect", "MainMenu"}));
    EXPECT_EQ(PrefsKeysMain::getCurrentVersion(), 2000);
    EXPECT_FALSE(game.wait(1s).shows("Message"));
}

TEST(StartUp, TheFirstGameIsInTheHouseAndTheNextLaunchOffersTheLevels) {
    const TemporaryFolder data;
    separateRun([&] {
        Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});
        startSinglePlayer(game);
        // The five seconds give the menu's music time to die away before it is counted.
        game.waitForScene("Loading", 2s).waitForScene("Home", 1s).wait(5s);
        EXPECT_EQ(Levels::Instance()->getActiveLevel().makeString(), "House_0_0");
        EXPECT_EQ(audio().countPlaying("menu_theme"), 0);
    });
    separateRun([&] {
        Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});
        startSinglePlayer(game);
        // The first run left a game behind in the shared folder, so this time the levels are
        // offered before one is loaded.
        game.waitForScene("ChooseLevel", 2s).tap("House_0_0").waitForScene("Loading").waitForScene("Home");
    });
}

TEST(StartUp, SpeaksTheLanguageOfTheDeviceWhenItKnowsIt) {
    for (const auto& [spoken, shown] : {std::pair{"German", "German"}, {"Unknown", "English"}}) {
        separateRun([spoken = spoken, shown = shown] {
            Playthrough game;
            // The game exists by now but is still on its way to the menu, so the language is set
            // early enough for the chain to read it.
            device().language = spoken;
            game.waitForScene("MainMenu");
            EXPECT_EQ(localization().language(), shown);
        });
    }
}

TEST(StartUp, RunningTheChainAgainLeavesOneOfEverything) {
    Playthrough game = Playthrough::atMenu();
    runtime().loadScene("SplashScreenOnlyLoading");
    // The menu is still the current scene when the chain is restarted. The two frames let that
    // load begin, as the wait could otherwise be satisfied by the old menu.
    game.frames(2).waitForScene("MainMenu").frames(2);

    EXPECT_EQ(Object::findAll<Levels>().size(), 1u);
    EXPECT_EQ(Object::findAll<InfoFeedback>().size(), 1u);
    EXPECT_EQ(audio().countPlaying("menu_theme"), 1);
    EXPECT_TRUE(InfoFeedback::Instance()->checkIfFeedbackGuiLoaded());
}

TEST(StartUp, TellsOfADamagedSaveOnce) {
    const TemporaryFolder data;
    // The file is closed at the end of this statement, so all 4096 bytes are in place of the
    // database before the launch opens it.
    std::ofstream(data.path() / "prefs.db") << std::string(4096, 'x');
    Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});

    EXPECT_EQ(game.wait(1s).label("MessageText"), localize("save damaged"));
    // Returning from the settings opens the menu a second time, where the message must not come up
    // again.
    game.click("CloseMessage").click("Settings").click("Back").waitForScene("MainMenu").wait(1s);
    EXPECT_FALSE(game.shows("Message"));
}

}  // namespace
}  // namespace qm
