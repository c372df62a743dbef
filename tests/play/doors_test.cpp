/*
 * Walks the dog into the doors between levels and checks the popup, the price in gems and the
 * level that becomes active; a last test compares a house by day and by night. The door tests go
 * through walkIntoTheDoor, which hands back the game it was given, so the next click or label can
 * be chained on. Gems and unlocked levels are arranged in the prepare hook that goes in with the
 * launch options. Tests that need more than one game put each in a separateRun.
 */
#include <gtest/gtest.h>

#include "flow/doors/door_controller.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "platform/render/light.h"
#include "state/prefs_keys_main.h"
#include "support/input_feed.h"
#include "support/level_visit.h"
#include "support/menu_visit.h"
#include "support/separate_run.h"

namespace qm {
namespace {

// Changes the entry held by Levels first and saves second: the save is told only which level to
// write, so the new flag has to be in the entry by then. Passing false locks a level.
void setUnlocked(const std::string& level, bool unlocked = true) {
    Levels::Instance()->getLevelPrefs(levelNamed(level)).unlocked = unlocked;
    Levels::Instance()->saveLevelDataToPrefs(levelNamed(level));
}

// Puts the dog 1.6 from the door along the door's own +z and turns it half round, so that it faces
// the door, then walks it forward. A test may call this again in the same game, since the pose is
// set afresh.
Playthrough& walkIntoTheDoor(Playthrough& game, std::string_view name = "BackDoor") {
    const Object& door = objectNamed(name);
    game.dog().setPose(door.pointToWorld({0, 0.1f, 1.6f}), door.rotation() * glm::angleAxis(glm::radians(180.0f), UP));
    game.wait(8s);  // for the camera to come round
    feed::keyDown(Key::Up);
    // The walk ends on the controller's state and not after a fixed time, so it doesn't hang on
    // how quickly the dog covers the distance.
    game.waitUntil(
        "the door", [] { return componentOn<DoorController>("DoorController").activeDoors.get() != nullptr; }, 5s);
    feed::keyUp(Key::Up);
    game.wait(1s);
    return game;
}

bool paused() {
    return GameState::Instance()->pausedGame;
}

std::string activeLevel() {
    return Levels::Instance()->getActiveLevel().makeString();
}

// The first run sees the popup, closes it and comes back to find just the button, which still
// brings the popup up on demand. The second run must go straight to the button, without a pause.
TEST(Door, ALockedOneShowsItsPopupOnceThenOnlyItsButton) {
    // Declared outside both runs so that the folder outlives the first, and the second starts from
    // what that one stored.
    const TemporaryFolder folder;
    const Launch launch{.dataFolder = folder.path()};
    separateRun([&] {
        Playthrough game = Playthrough::inLevel("House_0_0", launch);
        EXPECT_EQ(walkIntoTheDoor(game).label("DoorPopup/Title"), "Back Garden");
        EXPECT_TRUE(paused());
        EXPECT_TRUE(game.click("DoorPopup/Close").wait(0.5).shows("UseDoor"));
        EXPECT_FALSE(walkIntoTheDoor(game).shows("DoorPopup"));
        game.click("UseDoor").waitForWidget("DoorPopup", 1s);
    });
    separateRun([&] {
        Playthrough game = Playthrough::inLevel("House_0_0", launch);
        EXPECT_TRUE(walkIntoTheDoor(game).shows("UseDoor"));
        EXPECT_FALSE(paused());
    });
}

// Together with the next test this pins the price from both sides: with 4 gems against a price of
// 5 nothing is taken and the level stays, with 5 the door opens and 0 are left. The refused
// purchase must not leave the game paused either.
TEST(Door, OneGemShortBuysNothing) {
    Playthrough game = Playthrough::inLevel("House_0_0", {.prepare = [] { PrefsKeysMain::setGems(4); }});
    EXPECT_EQ(walkIntoTheDoor(game).label("DoorPopup/Buy"), "5");
    game.click("DoorPopup/Buy").wait(2s);
    EXPECT_EQ(activeLevel(), "House_0_0");
    EXPECT_EQ(game.label("HUD/Gems"), "4");
    EXPECT_FALSE(paused());
}

TEST(Door, ThePriceOpensTheLevel) {
    Playthrough game = Playthrough::inLevel("House_0_0", {.prepare = [] { PrefsKeysMain::setGems(5); }});
    walkIntoTheDoor(game).click("DoorPopup/Buy").waitForScene("BackGarden");
    // The number on the screen and the stored one are checked separately, here and below, as
    // either could lag behind the other.
    EXPECT_EQ(game.waitForWidget("HUD/Gems").label("HUD/Gems"), "0");
    EXPECT_EQ(activeLevel(), "Garden_0_0");
    const LevelPrefs& garden = Levels::Instance()->getLevelPrefs(levelNamed("Garden_0_0"));
    EXPECT_TRUE(garden.unlocked && garden.purchased);
    EXPECT_EQ(PrefsKeysMain::getGems(), 0);
}

TEST(Door, ItsPopupLeadsToTheChallengeThatUnlocksIt) {
    Playthrough game = Playthrough::inLevel("House_0_0");
    walkIntoTheDoor(game).click("DoorPopup/Challenge").click("InfoPopup/Yes");
    // Asks for the widget before its text, so that the label is read only once it is up.
    game.waitUntil("the countdown", [&] { return game.shows("BigLabel") && game.label("BigLabel") == "3"; });
    EXPECT_EQ(activeLevel(), "House_0_0");
}

// The level is locked explicitly, so the test doesn't rest on how a new game begins.
// PopupWasDisplayed has to be true although no DoorPopup is on screen, so the flag alone doesn't
// tell that the player saw one.
TEST(Door, OneThatNoRewardUnlocksNeitherShowsAPopupNorPauses) {
    Playthrough game = Playthrough::inLevel("House_0_0", {.prepare = [] { setUnlocked("Map_0_0", false); }});
    EXPECT_FALSE(walkIntoTheDoor(game, "FrontDoor").shows("DoorPopup"));
    EXPECT_FALSE(paused());
    EXPECT_TRUE(componentOn<DoorController>("DoorController").PopupWasDisplayed()) << "not merely a blocked door";

    walkIntoTheDoor(game, "FrontDoor").click("UseDoor").wait(1s);
    EXPECT_FALSE(game.shows("DoorPopup") || paused());
    EXPECT_EQ(activeLevel(), "House_0_0");
}

// The garden is unlocked in advance, so a lock can't be what keeps the door shut. The tutorial
// runs until the first-launch flag drops, and the door has to stay shut even after that, for the
// button as well as for the key.
TEST(Door, TheGardenStaysShutOnTheFirstLaunch) {
    Playthrough game = Playthrough::atMenu({.prepare = [] { setUnlocked("Garden_0_0"); }});
    startSinglePlayer(game);
    game.waitForWidget("TutorialText")
        .waitUntil(
            "the tutorial's end", [] { return !PrefsKeysMain::getFirstLaunch(); }, 90s);
    EXPECT_FALSE(walkIntoTheDoor(game).shows("UseDoor"));
    game.press(Key::E).wait(1s);
    EXPECT_EQ(activeLevel(), "House_0_0");
}

TEST(Door, AnOpenOneLeadsToTheSpawnPointForWhereTheDogCameFromByDayAndByNight) {
    // The first pair is written out because the list's element type is deduced from it; the second
    // is converted to that type.
    for (const auto& trip : {std::pair{"House_0_0", "Garden_0_0"}, {"House_1000_0", "Garden_1000_0"}}) {
        separateRun([&] {
            Playthrough game = Playthrough::inLevel(trip.first, {.prepare = [&] { setUnlocked(trip.second); }});
            walkIntoTheDoor(game).press(Key::E).waitForScene("BackGarden");
            game.waitForPlay();
            EXPECT_EQ(activeLevel(), trip.second);
            // HomeDoor is looked up after the scene change, so this is the spawn point below the
            // garden's door back to the house.
            EXPECT_LT(glm::distance(game.dog().position(), objectNamed("HomeDoor").findBelow("Spawn")->position()),
                      0.3f);
        });
    }
}

// Answering No must resume the same challenge, and Yes must end it without counting it as
// finished.
TEST(Door, DuringAChallengeAnOpenOneAsksFirst) {
    Playthrough game = Playthrough::inChallenge("House_0_0", {.prepare = [] { setUnlocked("Garden_0_0"); }});
    const std::string clock = walkIntoTheDoor(game).label("Timer");
    game.click("UseDoor").waitForWidget("AbortPicture").wait(10s).click("InfoPopup/No").waitForWidget("Timer");
    // Drops the first three characters, so a label of the form 01:27 gives 27. The question stood
    // open for 10 s, yet the clock may differ by 1 at most, which shows that it stood still
    // meanwhile.
    EXPECT_NEAR(std::stoi(game.label("Timer").substr(3)), std::stoi(clock.substr(3)), 1);

    game.click("UseDoor").click("InfoPopup/Yes").waitForScene("BackGarden");
    EXPECT_FALSE(game.waitForPlay().wait(1s).shows("Timer"));
    EXPECT_EQ(Levels::Instance()->getLevelPrefs(levelNamed("House_0_0")).timeChallengesFinished, 0);
}

// Each level is checked both ways round, so a thing of the night left on by day fails as well.
// Torches are counted among the dog's direct children: one by night, none by day.
TEST(Night, SwapsTheSunAndTheThingsOfTheDayForItsOwnAndOneTorch) {
    for (const bool night : {false, true}) {
        separateRun([&] {
            Playthrough game = Playthrough::inLevel(night ? "House_1000_0" : "House_0_0");
            game.wait(4s);
            EXPECT_EQ(componentOn<Light>("Sun").enabled(), !night);
            EXPECT_EQ(objectNamed("Lamps").activeSelf(), night);
            EXPECT_EQ(objectNamed("DayDoor").activeSelf(), !night);
            const auto isTorch = [](const Ref<Object>& child) { return child->name() == "Torch"; };
            EXPECT_EQ(std::ranges::count_if(game.dog().children(), isTorch), night ? 1 : 0);
        });
    }
}

}  // namespace
}  // namespace qm
