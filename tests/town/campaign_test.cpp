/*
 * Plays the game as a new player would, from the tutorial through one challenge after another, to
 * see that stars and gold come fast enough. `goToLevel` leads through results, popups, the shop
 * and the choice of levels, spending gold on the way, and `playTheChallenge` then earns the
 * points. The helpers share no variables of their own: they look at the screen, the scene and the
 * saved preferences, so progress carries over from one challenge to the next within a playthrough.
 */
#include <limits>

#include "economy/catalogue/main_characters.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/point_controller.h"
#include "platform/scene/runtime.h"
#include "state/prefs_keys_main.h"
#include "support/autopilot/autopilot.h"
#include "support/menu_visit.h"
#include "town/town.h"

namespace qm {
namespace {

constexpr auto DOG = PrefsKeys::StuffType::Character;
constexpr int MOST_ATTEMPTS = 3;

bool owns(int dog) {
    return PrefsKeys::getStuffParam(DOG, dog, PrefsKeys::StuffKey::Unlocked);
}

/// The best dog that the player has, or has the gold for.
int dogToTake() {
    // Goes down from the last dog, so a later one is preferred. With 500 gold, dog 3 at 800 gold
    // is passed over, dog 2 for gems counts only if it is owned already, and dog 1 at 400 gold is
    // taken. Dog 0 is what remains when no other fits.
    const std::vector<CharacterData>& dogs = MainCharacters::Instance()->characters;
    for (int dog = static_cast<int>(dogs.size()) - 1; dog > 0; --dog) {
        const Price price = dogs[dog].price();
        if (owns(dog) || (price.currency == Price::Currency::Gold && price.amount <= PrefsKeysMain::getGold()))
            return dog;
    }
    return 0;
}

void leaveTheShopWithTheBestDog(Playthrough& game) {
    const int dog = dogToTake();
    const std::string name = MainCharacters::Instance()->character(dog).displayName;
    // The shop is stepped through by displayed name, at most 30 times, so that a name that never
    // appears cannot hang the test.
    for (int step = 0; step < 30 && game.label("ItemName") != name; ++step) game.click("Next");
    if (!owns(dog)) game.click("Buy").wait(1s);
    // Asks for the scene again, because `Play` may be pressed only if the purchase has not already
    // led out of the shop.
    if (runtime().sceneName() == "CatCustomization") game.click("Play");
}

void chooseLevel(Playthrough& game, const ShippedLevel& level) {
    // The street's button bears the name of its scene, the others that of their level string, such
    // as `House_0_0`.
    const std::string button = level.scene == "Street" ? level.scene : level.name;
    if (!game.wait(1.5s).shows(button)) game.click("ModeSwitch").wait(1s);
    game.click(button);
}

/// Presses whatever leads on, from a result or a menu until the dog is free in a fresh visit of that level.
void goToLevel(Playthrough& game, const ShippedLevel& level) {
    // Stays true once the way has led through the shop or the choice of levels. Without it, a
    // retry would return at once into the old visit, whose level has the right name too.
    bool isFresh = false;
    // Each round looks at the screen afresh and takes one step. Popups are tested before `Pause`,
    // so that a level with one open does not count as reached. A fresh visit to the wrong level is
    // left through the pause menu, and 200 rounds without arrival end in the exception.
    for (int step = 0; step < 200; ++step) {
        game.wait(1s);
        const std::string scene = runtime().sceneName();
        const Ref<Object> dog = Object::findWithTag("Player");
        isFresh = isFresh || scene == "ChooseLevel" || scene == "CatCustomization";
        if (scene == "CatCustomization") {
            if (game.wait(1s).shows("TakeGift")) game.click("TakeGift").wait(1s);
            // The urged dog is the only one on show until it is bought.
            game.shows("ItemName") ? leaveTheShopWithTheBestDog(game) : void(game.click("Buy"));
        } else if (scene == "ChooseLevel") {
            chooseLevel(game, level);
        } else if (game.shows("RecordPopup")) {
            game.waitForWidget("RecordPopup/Resume").click("RecordPopup/Resume");
        } else if (game.shows("UpgradePrompt")) {
            game.click("UpgradePrompt/Accept");
        } else if (game.shows("InfoPopup")) {
            // Declines if the popup offers a choice, and otherwise confirms it.
            game.click(game.wait(1s).shows("InfoPopup/No") ? "InfoPopup/No" : "InfoPopup/Ok");
        } else if (dog && game.shows("Pause")) {
            if (isFresh && Levels::Instance()->getActiveLevel().makeString() == level.name) return;
            game.click("Pause").click("PausePopup/Menu");
        }
    }
    throw std::runtime_error("the way to " + level.name + " ends at:\n" + game.screenText());
}

/// Plays the challenge of the level that is running, and hunts for points only while the score is below `enough`.
int playTheChallenge(Playthrough& game, int enough = std::numeric_limits<int>::max()) {
    Autopilot pilot(game);
    // The level must be running with its challenge spot in place, as the result of the search is
    // used directly.
    const Vec3 spot = Object::findFirst<TimeChallengeActivator>()->object().position();
    const auto isOffered = [&] { return game.shows("TipBox/Yes") || game.shows("ChallengePicture"); };
    if (!pilot.runTo(spot, isOffered)) throw std::runtime_error("the dog finds no way to the challenge spot");
    game.press(Key::Return).wait(0.5);
    // The key press may have been enough. If the challenge is not starting yet, the question on
    // show is answered by a click.
    if (!GameState::Instance()->timeChallengeStarting)
        game.click(game.shows("InfoPopup") ? "InfoPopup/Ok" : "TipBox/Yes");
    return pilot.finishChallenge(enough);
}

int dogsBought() {
    int bought = 0;
    // Leaves out dog 0, which `dogToTake` falls back on without a check. A dog that came as a gift
    // counts like a bought one.
    for (int dog = 1; dog < std::ssize(MainCharacters::Instance()->characters); ++dog) bought += owns(dog);
    return bought;
}

void playTheTutorial(Playthrough& game) {
    startSinglePlayer(game);
    // Both conditions are needed: the first launch must be over and the level must be playable, as
    // the first challenge starts right here.
    game.waitUntil(
        "the end of the tutorial", [&] { return !PrefsKeysMain::getFirstLaunch() && game.shows("Pause"); }, 120s);
}

TEST(Campaign, UnlocksEveryLevelFromAnEmptyDataFolderWithDogsThatItHasEarned) {
    Playthrough game = Playthrough::atMenu();
    playTheTutorial(game);

    int challenges = 0;
    for (const ShippedLevel& level : shippedLevels()) {
        SCOPED_TRACE(level.name);
        const LevelData& data = Levels::Instance()->getLevelData(*Levels::Instance()->getLevelByString(level.name));
        // Nothing here unlocks a level by hand, so this holds only if the stars earned so far have
        // opened it.
        ASSERT_TRUE(data.levelPrefs.unlocked);
        // The stars are read again after each attempt, so a level is repeated only while it has
        // none.
        for (int attempt = 0; attempt < MOST_ATTEMPTS && data.levelPrefs.stars == 0; ++attempt) {
            // The very first challenge is played where the tutorial ended. Every later one, a
            // retry included, goes through the menus and so past the shop.
            if (challenges++ > 0) goToLevel(game, level);
            const int score = playTheChallenge(game);
            fmt::print("{:<14} dog {:2}: {:6} points, {} stars; has {} gold, {} gems\n", level.name,
                       PrefsKeys::getSelectedStuff(DOG), score, data.starsFor(score), PrefsKeysMain::getGold(),
                       PrefsKeysMain::getGems());
        }
        ASSERT_GE(data.levelPrefs.stars, 1);
    }

    // Thirteen challenges, one for each of 13 levels, take at least four dogs: 4 * 4 is 16, while
    // 3 * 4 is only 12. Retries raise the demand.
    EXPECT_GE(dogsBought() * 4, challenges) << "a new dog should come every few challenges";
    EXPECT_LT(dogsBought(), 14) << "and dogs should be left to play for";
}

TEST(Campaign, APlayerWhoStopsAtTwoStarsStillAffordsANewDogEveryFewChallengesAtFirst) {
    constexpr int CHALLENGES = 8;
    Playthrough game = Playthrough::atMenu();
    playTheTutorial(game);
    const std::vector<ShippedLevel> levels = shippedLevels();
    for (int challenge = 0; challenge < CHALLENGES; ++challenge) {
        const ShippedLevel& level = levels.at(challenge);
        SCOPED_TRACE(level.name);
        if (challenge > 0) goToLevel(game, level);
        const LevelData& data = Levels::Instance()->getLevelData(*Levels::Instance()->getLevelByString(level.name));
        // Hunting stops at the threshold for two stars, which keeps the income near that of a
        // modest player.
        const int score = playTheChallenge(game, data.pointsTwoStar);
        fmt::print("{:<14} dog {:2}: {:6} points; has {} gold\n", level.name, PrefsKeys::getSelectedStuff(DOG), score,
                   PrefsKeysMain::getGold());
        ASSERT_GE(data.levelPrefs.stars, 1);
    }
    // With eight challenges this takes three dogs, as 3 * 3 is 9 but 2 * 3 is only 6.
    EXPECT_GE(dogsBought() * 3, CHALLENGES) << "the gift's dog, and then one every two or three challenges";
}

}  // namespace
}  // namespace qm
