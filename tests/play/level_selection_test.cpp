/*
 * Drives the level selection page: what the buttons show, buying a level, the popup of a locked
 * one, the way to its challenge, the night page and the pad. Progress is marked before
 * openLevelSelection where a test needs it, so the page opens with it. Parts of a button are
 * addressed below the level's name, as in House_0_0/Star1. What was bought or started is then read
 * from Levels and the prefs.
 */
#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "state/prefs_keys_main.h"
#include "support/input_feed.h"
#include "support/menu_visit.h"

namespace qm {
namespace {

std::string activeLevel() {
    return Levels::Instance()->getActiveLevel().makeString();
}

// Searches below the named button only, because the buttons have parts of the same names. The part
// and its component both have to exist, since the results are dereferenced straight away.
template <class T>
T& partOf(std::string_view button, std::string_view part) {
    return *objectNamed(button).findBelow(part)->get<T>();
}

TEST(LevelSelection, ButtonsShowTheProgress) {
    Playthrough game = Playthrough::atMenu();
    markPlayed("House_0_0", 2);
    markUnlocked("Garden_0_0");
    openLevelSelection(game);

    EXPECT_TRUE(game.shows("House_0_0/Star1") && game.shows("House_0_0/Star2"));
    EXPECT_FALSE(game.shows("House_0_0/Star3"));
    // The tween on the circle marks a level that is open but not yet played: off for the house
    // with its two stars, on for the garden that was merely unlocked.
    EXPECT_FALSE(partOf<ScaleTween>("House_0_0", "Circle").enabled());
    EXPECT_TRUE(partOf<ScaleTween>("Garden_0_0", "Circle").enabled());
    EXPECT_EQ(partOf<Sprite>("Garden_0_0", "Picture").spriteName(), "level_Garden_0_0");
    // A locked level has a picture of its own, with _g at the end of the name.
    EXPECT_EQ(partOf<Sprite>("House_1_0", "Picture").spriteName(), "level_House_1_0_g");
    EXPECT_FALSE(game.shows("Garden_0_0/Padlock"));
    EXPECT_TRUE(game.shows("House_1_0/Padlock"));
    // No night level is unlocked here, so there must be no sign of the night page.
    EXPECT_FALSE(game.shows("ModeSwitch") || game.shows("NightLevels"));
}

TEST(LevelSelection, ALockedLevelTakesItsFullPriceAndNoLess) {
    Playthrough game = Playthrough::atMenu();
    // A reference into the list, so the flags checked further down show what the purchase did to
    // the level itself.
    const LevelData& garden = Levels::Instance()->levels.at(1);
    openLevelSelection(game);

    PrefsKeysMain::setGems(garden.gems - 1);
    game.click("Garden_0_0").click("Buy").wait(1s);
    // One gem short, the popup must stay open with its price, which is why Buy can be clicked
    // again below without opening it anew.
    EXPECT_EQ(game.label("Buy"), std::to_string(garden.gems));
    EXPECT_EQ(PrefsKeysMain::getGems(), garden.gems - 1);
    EXPECT_FALSE(garden.levelPrefs.unlocked);

    PrefsKeysMain::setGems(garden.gems);
    game.click("Buy").waitForScene("Loading").waitForScene("BackGarden");
    EXPECT_EQ(activeLevel(), "Garden_0_0");
    EXPECT_EQ(PrefsKeysMain::getGems(), 0);
    EXPECT_TRUE(garden.levelPrefs.unlocked && garden.levelPrefs.purchased);
}

TEST(LevelSelection, ALockedLevelNamesTheOneThatOpensItAsItsButtonDoes) {
    Playthrough game = Playthrough::atMenu();
    openLevelSelection(game);
    // One pair needs a house and the other a garden, so both icons of the popup get their turn.
    for (const auto& [locked, required] : {std::pair{"Garden_2_0", "House_1_0"}, {"Garden_4_0", "Garden_3_0"}}) {
        game.click(locked).wait(1s);
        const bool indoors = std::string_view(required).starts_with("House");
        // Compared with the label on the required level's own button and not with a fixed number,
        // so the two can't drift apart unnoticed.
        EXPECT_EQ(game.label("Required/Number"), game.label(std::string(required) + "/Number"));
        EXPECT_EQ(game.shows("Required/House"), indoors);
        EXPECT_EQ(game.shows("Required/Garden"), !indoors);
        // Closed so that the next round starts from the page with no popup over it.
        game.click("LockedLevel/Close");
    }
}

TEST(LevelSelection, TheChallengeButtonStartsTheNearestOpenLevelOfTheChain) {
    Playthrough game = Playthrough::atMenu();
    openLevelSelection(game);

    // Garden_3_0 is locked, and so are the levels that lead to it in a new game, so the challenge
    // has to go back as far as the first house.
    game.click("Garden_3_0").click("Challenge").waitForScene("Home");
    EXPECT_EQ(activeLevel(), "House_0_0");
    game.waitUntil(
        "the countdown", [] { return GameState::Instance()->timeChallengeStarting; }, 15s);
}

TEST(LevelSelection, TheNightPageIsIntroducedOnceAndComesBackAfterANightLevel) {
    Playthrough game = Playthrough::atMenu();
    markUnlocked("House_1000_0");
    openLevelSelection(game);
    EXPECT_TRUE(game.shows("ModeTip") && game.shows("DayLevels"));

    game.click("ModeSwitch").wait(1s);
    EXPECT_FALSE(game.shows("ModeTip") || game.shows("DayLevels"));
    game.click("House_1000_0").waitForScene("Home").wait(3s);

    // Goes straight to the page without passing through the menu. It has to open on the night side
    // because a night level was played last, and the tip must not come a second time.
    runtime().loadScene("ChooseLevel");
    game.wait(2s);
    EXPECT_TRUE(game.shows("NightLevels") && game.shows("NightIcon"));
    EXPECT_FALSE(game.shows("ModeTip") || game.shows("DayLevels"));
}

TEST(LevelSelection, WorksByPad) {
    Playthrough game = Playthrough::atMenu();
    openLevelSelection(game);
    feed::VirtualPad pad;
    // Gives the press and the release a frame each, so that two presses in a row are seen as two.
    const auto press = [&](Key button) {
        pad.set(button, true);
        game.frames();
        pad.set(button, false);
        game.frames();
    };

    // The focus starts in the middle, on the back garden.
    game.frames(3);
    game.nudge(pad, {0, 1});
    press(Key::Joystick1Button0);
    EXPECT_EQ(game.wait(1s).label("LockedLevel/Title"), "Back Garden");
    press(Key::Joystick1Button1);
    EXPECT_FALSE(game.wait(1s).shows("LockedLevel"));
    // The button that closed the popup must not take the player off the page as well.
    EXPECT_EQ(runtime().sceneName(), "ChooseLevel");

    game.nudge(pad, {0, 1});
    game.nudge(pad, {-1, 0});
    press(Key::Joystick1Button0);
    // The level is already the active one while the loading scene shows, so there is no need to
    // wait for the house.
    game.waitForScene("Loading", 1s);
    EXPECT_EQ(activeLevel(), "House_0_0");
}

}  // namespace
}  // namespace qm
