#include <gtest/gtest.h>

#include "flow/doors/door_controller.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "platform/core/node.h"
#include "platform/render/light.h"
#include "platform/scene/library.h"
#include "platform/scene/runtime.h"
#include "state/prefs_keys_main.h"
#include "support/input_feed.h"
#include "support/level_visit.h"
#include "support/playthrough.h"
#include "support/separate_run.h"

namespace qm {
namespace {

void addRoom(const std::string& scene, const std::string& door) {
    const std::string room = R"(
- prefab: level_base
- {prefab: challenge_spot, at: [20, 0, 0]}
- {name: Lamps, prefab: by_night}
- {name: Butterflies, prefab: by_day}
- {name: Floor, layer: Ground, BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}}
- {name: Door, prefab: level_door, )" +
                             door + "}";
    runtime().library().addScene(scene, Node::parse(room, scene));
}

/// The game with a bare home and garden. The home's door, straight ahead of the dog, leads to `day`.
Launch withBareRooms(
    const std::function<void()>& prepare = [] {}, const std::string& day = "Garden_0_0") {
    return {.prepare = [=] {
        addRoom("Home", "at: [0, 0, 3], yaw: 180, with: {day: " + day + ", night: Garden_1000_0}");
        addRoom("BackGarden", "at: [7, 0, 7], yaw: 90, with: {day: House_0_0, night: House_1000_0}");
        prepare();
    }};
}

void setUnlocked(const std::string& level, bool unlocked = true) {
    Levels::Instance()->getLevelPrefs(levelNamed(level)).unlocked = unlocked;
    Levels::Instance()->saveLevelDataToPrefs(levelNamed(level));
}

Playthrough& walkIntoTheDoor(Playthrough& game) {
    game.dog().setPose({0, 0.1f, 0}, NO_ROTATION);
    game.wait(0.2);
    feed::keyDown(Key::Up);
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

TEST(Door, ALockedOneShowsItsPopupOnceThenOnlyItsButton) {
    const TemporaryFolder folder;
    Launch launch = withBareRooms();
    launch.dataFolder = folder.path();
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

TEST(Door, OneGemShortBuysNothing) {
    Playthrough game = Playthrough::inLevel("House_0_0", withBareRooms([] { PrefsKeysMain::setGems(4); }));
    EXPECT_EQ(walkIntoTheDoor(game).label("DoorPopup/Buy"), "5");
    game.click("DoorPopup/Buy").wait(2s);
    EXPECT_EQ(activeLevel(), "House_0_0");
    EXPECT_EQ(game.label("HUD/Gems"), "4");
    EXPECT_FALSE(paused());
}

TEST(Door, ThePriceOpensTheLevel) {
    Playthrough game = Playthrough::inLevel("House_0_0", withBareRooms([] { PrefsKeysMain::setGems(5); }));
    walkIntoTheDoor(game).click("DoorPopup/Buy").waitForScene("BackGarden");
    EXPECT_EQ(game.waitForWidget("HUD/Gems").label("HUD/Gems"), "0");
}

TEST(Door, ItsPopupLeadsToTheChallengeThatUnlocksIt) {
    Playthrough game = Playthrough::inLevel("House_0_0", withBareRooms());
    walkIntoTheDoor(game).click("DoorPopup/Challenge").click("InfoPopup/Yes");
    game.waitUntil("the countdown", [&] { return game.shows("BigLabel") && game.label("BigLabel") == "3"; });
    EXPECT_EQ(activeLevel(), "House_0_0");
}

TEST(Door, OneThatNoRewardUnlocksNeitherShowsAPopupNorPauses) {
    Playthrough game =
        Playthrough::inLevel("House_0_0", withBareRooms([] { setUnlocked("Map_0_0", false); }, "Map_0_0"));
    EXPECT_FALSE(walkIntoTheDoor(game).shows("DoorPopup"));
    EXPECT_FALSE(paused());
}

TEST(Door, TheGardenStaysShutOnTheFirstLaunch) {
    Launch launch = withBareRooms([] { setUnlocked("Garden_0_0"); });
    launch.tutorial = true;
    Playthrough game = Playthrough::inLevel("House_0_0", launch);
    EXPECT_FALSE(walkIntoTheDoor(game).shows("UseDoor"));
    game.press(Key::E).wait(1s);
    EXPECT_EQ(activeLevel(), "House_0_0");
}

TEST(Door, AnOpenOneLeadsToTheSpawnPointForWhereTheDogCameFromByDayAndByNight) {
    for (const auto& trip : {std::pair{"House_0_0", "Garden_0_0"}, {"House_1000_0", "Garden_1000_0"}}) {
        separateRun([&] {
            Playthrough game = Playthrough::inLevel(trip.first, withBareRooms([&] { setUnlocked(trip.second); }));
            walkIntoTheDoor(game).press(Key::E).waitForScene("BackGarden");
            game.waitForPlay();
            EXPECT_EQ(activeLevel(), trip.second);
            EXPECT_LT(glm::distance(game.dog().position(), Vec3(9.6f, 0, 7)), 0.3f);
        });
    }
}

TEST(Night, SwapsTheSunAndTheThingsOfTheDayForItsOwnAndOneTorch) {
    for (const bool night : {false, true}) {
        separateRun([&] {
            Playthrough game = Playthrough::inLevel(night ? "House_1000_0" : "House_0_0", withBareRooms());
            game.wait(4s);
            EXPECT_EQ(componentOn<Light>("Sun").enabled(), !night);
            EXPECT_EQ(objectNamed("Lamps").activeSelf(), night);
            EXPECT_EQ(objectNamed("Butterflies").activeSelf(), !night);
            const auto isTorch = [](const Ref<Object>& child) { return child->name() == "Torch"; };
            EXPECT_EQ(std::ranges::count_if(game.dog().children(), isTorch), night ? 1 : 0);
        });
    }
}

}  // namespace
}  // namespace qm
