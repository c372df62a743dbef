/*
 * Checks when the player is urged to buy a better dog, and what the shop then allows. The first
 * tests play it out from level selection, the menu or a pause, with the forced purchase carried
 * between runs by the saved prefs. The last one skips the playing: it sets up level, dogs and gold
 * for each row of a table, lets the controller judge them, and reads the answer from the
 * controller and the prefs.
 */
#include <gtest/gtest.h>

#include "character/stats/character_stats.h"
#include "economy/catalogue/main_characters.h"
#include "economy/customization/character_customization.h"
#include "economy/time_to_upgrade_controller.h"
#include "flow/game_state.h"
#include "state/prefs_keys_main.h"
#include "support/level_visit.h"
#include "support/menu_visit.h"
#include "support/separate_run.h"

namespace qm {
namespace {

using Upgrade = TimeToUpgradeController;
constexpr auto DOG = PrefsKeys::StuffType::Character;

TEST(UpgradePrompt, TheFirstGardenGivesADogOnceAndIsThenPlayedWithIt) {
    const TemporaryFolder folder;
    const Launch launch{.dataFolder = folder.path()};
    separateRun([&] {
        Playthrough game = Playthrough::atMenu(launch);
        markUnlocked("Garden_0_0");
        openLevelSelection(game);
        game.click("Garden_0_0");
        game.waitForWidget("UpgradePrompt/Accept").click("UpgradePrompt/Accept").waitForScene("CatCustomization");

        // The gift is exactly the price of character 1, so buying that dog in the second run
        // brings the gold back to 0.
        const int gift = MainCharacters::Instance()->character(1).Gold();
        game.click("TakeGift").wait(1s);
        EXPECT_EQ(PrefsKeysMain::getGold(), gift);
        EXPECT_FALSE(game.shows("TakeGift"));
        // Asks for the payment a second time directly, since the button is gone by now; the gold
        // must not double.
        componentOn<CharacterCustomization>("Shop").addMoneyForFirstForceBuy();
        EXPECT_EQ(PrefsKeysMain::getGold(), gift) << "the gift pays once";
        // With these hidden, the player is held to the purchase.
        EXPECT_FALSE(game.shows("Tabs") || game.shows("Next") || game.shows("Play"));
    });
    // Starts again from the same folder before anything is bought, so the gift and the forced
    // purchase must both have been saved.
    separateRun([&] {
        Playthrough game = Playthrough::atMenu(launch);
        openShop(game);
        EXPECT_FALSE(game.shows("TakeGift"));
        EXPECT_EQ(game.label("Wallet/Gold"), game.label("Buy"));

        game.click("Buy").waitForScene("BackGarden");
        game.waitForPlay();
        EXPECT_EQ(PrefsKeysMain::getGold(), 0);
        EXPECT_EQ(game.dog().get<CharacterStats>()->walkStats->data, MainCharacters::Instance()->character(1).stats);
        EXPECT_FALSE(PrefsKeys::getForceingCharacterUpgrade());
        EXPECT_FALSE(game.shows("UpgradePrompt"));
    });
}

TEST(UpgradePrompt, APlayerWhoSpentTheGiftIsNotShutInTheShop) {
    Playthrough game = Playthrough::atMenu();
    markPlayed("House_0_0");
    // The purchase is forced and the gift is marked as paid, but no gold is put in the wallet; the
    // shop must still let the player leave through Play.
    PrefsKeys::setForceingCharacterUpgrade(true);
    PrefsKeys::setCharacterForceToBuyIndex(1);
    PrefsKeys::setForceBuyGoldAdded(true);
    openShop(game);
    game.click("Previous").click("Play").waitForScene("ChooseLevel");
}

TEST(UpgradePrompt, TheSecondComesOnAResumeAndLeavesAChoiceAndNeverReturns) {
    Playthrough game = Playthrough::inLevel(
        "House_1000_0", {.upgradePrompts = true, .prepare = [] {
                             markPlayed("House_0_0");
                             PrefsKeysMain::setGold(MainCharacters::Instance()->character(2).Gold());
                         }});
    game.click("Pause").click("PausePopup/Resume").click("UpgradePrompt/Accept").waitForScene("CatCustomization");
    EXPECT_EQ(game.wait(1s).label("ItemName"), "Noodle");
    EXPECT_TRUE(game.shows("BuyTip"));

    game.click("Previous").click("Previous").click("Play").waitForScene("ChooseLevel");
    EXPECT_TRUE(PrefsKeys::getcollectLevelLaunchedAfterTimeToUpgrade());
    // Nothing was bought, so the gold still covers character 2, yet a new check must not bring the
    // prompt back.
    Upgrade::checkConditions(0);
    EXPECT_FALSE(Upgrade::shouldAppear());
}

TEST(UpgradePrompt, IsDueOnlyWhereAndWhenItsRulesSay) {
    // goldShort is how far the gold lies below the price of character 2. The field urged is the
    // index of the dog to be urged, with 0 for none, which the prefs hold as -1.
    struct Case {
        const char* level;
        int ownedDog, chosenDog, goldShort;
        bool inChallenge;
        int urged;
    };
    // Rows differ in little to show one rule each: in Garden_2_0 with dog 1 owned and chosen, the
    // exact price urges dog 2, and one coin less urges nothing. In Garden_0_0 dog 1 is urged even
    // at 900 short, but not in a challenge.
    const Case cases[] = {
        {"House_0_0", 0, 0, 0, false, 0},  {"Garden_0_0", 0, 0, 900, false, 1}, {"Garden_0_0", 0, 0, 0, true, 0},
        {"Garden_0_0", 1, 1, 0, false, 0}, {"Garden_0_0", 1, 0, 0, false, 1},   {"Garden_0_0", 5, 0, 0, false, 0},
        {"House_1_0", 1, 1, 0, false, 0},  {"Garden_2_0", 1, 1, 0, false, 2},   {"Garden_2_0", 1, 1, 1, false, 0},
        {"Garden_2_0", 2, 0, 0, false, 0}, {"House_1000_0", 0, 0, 0, false, 2},
    };
    for (const Case& given : cases) {
        separateRun([&] {
            // The distance from the start of the table is the row's index, which names the failing
            // row.
            SCOPED_TRACE(&given - cases);
            CatalogueSandbox sandbox;
            sandbox.load("- prefab: dog_catalogue");
            sandbox.levels().activeLevelIndex = sandbox.levels().getLevelIndex(levelNamed(given.level));
            markOwned(DOG, given.ownedDog);
            PrefsKeys::setSelectedStuff(DOG, given.chosenDog);
            PrefsKeysMain::setGold(MainCharacters::Instance()->character(2).Gold() - given.goldShort);
            GameState::Instance()->timeChallengeStarting = given.inChallenge;

            Upgrade::checkConditions(0);
            Upgrade::savePrefs();
            // Only dog 1 is urged at the start of a level; where dog 2 is due, this must be false
            // although the index is saved.
            EXPECT_EQ(Upgrade::shouldAppearOnStart(), given.urged == 1);
            EXPECT_EQ(PrefsKeys::getCharacterForceToBuyIndex(), given.urged ? given.urged : -1);
        });
    }
}

}  // namespace
}  // namespace qm
