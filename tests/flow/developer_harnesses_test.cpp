/*
 * Loads small scenes that hold a single helper component and checks which level or scene it leads
 * to.
 */
#include <gtest/gtest.h>

#include "platform/core/node.h"
#include "platform/scene/library.h"
#include "support/level_visit.h"

namespace qm {
namespace {

TEST(DeveloperHarnesses, MakeALevelActiveAndStandInForTheLoadingScreen) {
    LevelVisit game;
    game.load("- testLevelData: {useTestData: true, thisLevelParams: Garden_0_0, selectedHat: 2}\n- testLoading: {}");
    EXPECT_EQ(game.levels().getActiveLevel(), levelNamed("Garden_0_0"));
    EXPECT_EQ(PrefsKeys::getSelectedStuff(PrefsKeys::StuffType::Hat), 2);

    // Still waiting after 2.5 seconds, and done within one more.
    game.wait(2.5);
    EXPECT_NE(runtime().sceneName(), "BackGarden");
    game.waitForScene("BackGarden", 1s);
}

TEST(Returner, LeadsToTheMainMenu) {
    Sandbox game;
    // The sandbox gets an empty scene of that name, so the returner has somewhere to go.
    runtime().library().addScene("MainMenu", Node::parse("- name: Empty", "MainMenu"));
    game.load("- Returner: {}")->sendMessage("returnToMenu");
    game.waitForScene("MainMenu", 1s);
}

}  // namespace
}  // namespace qm
