/*
 * Browses, tries on, buys and plays in the shop, and checks the stored purse and ownership against
 * what the stage and the labels show. A typical test enters with a given amount of gold and gems,
 * goes to a piece by tab and name, acts, and reads the result from PrefsKeys, PrefsKeysMain or the
 * scene's objects. The catalogue of StuffSingleton supplies the prices, so the tests follow it
 * where they can. Pieces are marked as owned before the shop opens.
 */
#include <gtest/gtest.h>

#include "character/stats/character_stats.h"
#include "economy/achievements_android.h"
#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "economy/customization/character_customization.h"
#include "platform/animation/animation.h"
#include "platform/scene/runtime.h"
#include "platform/services/game_services.h"
#include "platform/widgets/sprite.h"
#include "support/input_feed.h"
#include "support/menu_visit.h"
#include "support/report_reader.h"
#include "support/separate_run.h"
#include "support/shop_visit.h"

namespace qm {
namespace {

using enum PrefsKeys::StuffType;

// Reads the stored ownership, which is separate from what the dog wears: a locked piece can be
// tried on without being owned.
bool owns(PrefsKeys::StuffType type, int number) {
    return PrefsKeys::getStuffParam(type, number, PrefsKeys::StuffKey::Unlocked);
}

bool hasPirate() {
    return gameServices().isUnlocked(std::string(AchievementsAndroid::ID_PIRATE));
}

// Gives the component itself, for calls that the screen offers no button for at that moment.
CharacterCustomization& shop() {
    return componentOn<CharacterCustomization>("Shop");
}

TEST(Shop, ABoughtHatIsPaidForAndWornInTheLevelAlsoAfterARelaunch) {
    const TemporaryFolder folder;
    // Both runs start from this one folder, which has to outlive them, because the relaunch finds
    // the purchase nowhere else.
    const Launch launch{.dataFolder = folder.path()};
    // Exactly one child is wanted, so a hat that is put on twice fails as well as one that is
    // missing.
    const auto wearsAHat = [](Playthrough& game) {
        const Object& grip = *game.dog().get<CharacterStats>()->hatGrip;
        return grip.childCount() == 1 && grip.child(0).name() == "hat";
    };
    separateRun([&] {
        Playthrough game = Playthrough::atMenu(launch);
        const int price = StuffSingleton::Instance()->hats[5].gold;
        // The 100 gold beyond the price are what must be left in the wallet and after the
        // relaunch.
        browseTo(enterShop(game, price + 100), "HatsTab", "Pirate Hat");
        EXPECT_EQ(game.label("Buy"), std::to_string(price));
        // A locked piece is being tried on, so Play stays hidden until it is paid for.
        EXPECT_FALSE(game.shows("Play"));
        EXPECT_FALSE(hasPirate());

        game.tap("Buy").wait(1s);
        EXPECT_EQ(game.label("Wallet/Gold"), "100");
        EXPECT_EQ(game.label("Toast/Title"), "Sea Dog");
        game.click("Play").waitForScene("Home");
        EXPECT_TRUE(wearsAHat(game.waitForPlay()));
    });
    separateRun([&] {
        // Goes straight to a level without passing the shop, so the hat can only come from the
        // stored selection.
        Playthrough game = Playthrough::inLevel("House_0_0", launch);
        EXPECT_TRUE(wearsAHat(game));
        EXPECT_EQ(PrefsKeys::getSelectedStuff(Hat), 5);
        EXPECT_EQ(PrefsKeysMain::getGold(), 100);
        EXPECT_TRUE(hasPirate());
    });
}

TEST(Shop, WithTooLittleNothingChanges) {
    Playthrough game = Playthrough::atMenu();
    // One gold below the price gives the shortfall of 1 in the label. The 1000 gems show that the
    // other currency does not step in.
    const int gold = StuffSingleton::Instance()->hats[5].gold - 1;
    browseTo(enterShop(game, gold, 1000), "HatsTab", "Pirate Hat");
    ReportReader reports;
    // Clears what entering and browsing reported, since the refused purchase must add no report of
    // its own.
    reports.take();

    EXPECT_EQ(game.click("Buy").wait(0.5).label("Shortfall"), "Gold still needed: 1");
    EXPECT_EQ(PrefsKeysMain::getGold(), gold);
    EXPECT_EQ(PrefsKeysMain::getGems(), 1000);
    EXPECT_FALSE(owns(Hat, 5));
    EXPECT_FALSE(hasPirate());
    EXPECT_EQ(reports.take(), Reports{});
}

TEST(Shop, APieceWithBothPricesShowsThePriceThatItTakes) {
    Playthrough game = Playthrough::atMenu();
    StuffData& hat = StuffSingleton::Instance()->hats[5];
    // The price in gems is added before the shop opens. With both prices set the gems win: 10 less
    // 3 leaves 7, and the gold stays whole although it would be enough.
    hat.gems = 3;
    browseTo(enterShop(game, hat.gold, 10), "HatsTab", "Pirate Hat");
    EXPECT_EQ(game.label("Buy"), "3");
    EXPECT_TRUE(game.shows("Buy/Gem"));
    EXPECT_FALSE(game.shows("Buy/Coin"));

    game.tap("Buy").wait(1s);
    EXPECT_TRUE(owns(Hat, 5));
    EXPECT_EQ(PrefsKeysMain::getGems(), 7);
    EXPECT_EQ(PrefsKeysMain::getGold(), hat.gold);
}

TEST(Shop, WhatIsNotForSaleTakesNothing) {
    Playthrough game = Playthrough::atMenu();
    // One hat is owned beforehand, so that paying again for an owned piece can be tried along with
    // paying for nothing.
    markOwned(Hat, 0);
    enterShop(game, 90000, 900);

    // Going back from the first dog leads round to the other end, to character 21, which has no
    // name to show and no price to pay.
    EXPECT_EQ(game.click("Previous").wait(0.5).label("ItemName"), "? ? ?");
    EXPECT_FALSE(game.shows("Buy") || game.shows("Play"));
    // Buy is hidden here, so the method is called directly: it has to refuse by itself and not
    // rely on the button being out of reach.
    shop().buyCurrentItem();
    EXPECT_FALSE(owns(Character, 21));
    for (const char* hat : {"none", "Party Hat"}) {
        browseTo(game, "HatsTab", hat);
        shop().buyCurrentItem();
    }
    EXPECT_EQ(PrefsKeysMain::getGold(), 90000);
    EXPECT_EQ(PrefsKeysMain::getGems(), 900);
}

TEST(Shop, BrowsingSkipsHiddenPiecesAndLeavingAKindTakesALockedOneOff) {
    Playthrough game = Playthrough::atMenu();
    markOwned(Glasses, 1);
    enterShop(game).click("GlassesTab");
    // The steps begin and end at "none", so they go once round the whole ring, and a hidden piece
    // that turned up would shift every name after it.
    for (const char* name : {"Bookworm", "Sweetheart", "SwAg", "Goggles", "none"}) {
        EXPECT_EQ(game.click("Next").label("ItemName"), name);
    }
    EXPECT_EQ(game.click("Previous").label("ItemName"), "Goggles");

    // SwAg is locked, so leaving its tab puts the owned Sweetheart back on. Two steps on, the
    // locked Dog02 wears it for as long as it is tried out.
    browseTo(game, "GlassesTab", "SwAg").click("DogsTab").click("Next").click("Next");
    EXPECT_TRUE(objectNamed("Dog02").findBelow("Sweetheart")) << "a locked dog tries on what is owned";
    game.click("HatsTab");
    EXPECT_TRUE(objectNamed("Dog00").findBelow("Sweetheart")) << "and hands it back";
    // Height tells where a piece is: below 2 it sits on the dog, above 1000 it has been put away
    // out of sight.
    EXPECT_LT(objectNamed("Sweetheart").position().y, 2);
    EXPECT_GT(objectNamed("SwAg").position().y, 1000);
    game.click("Undress");
    EXPECT_GT(objectNamed("Sweetheart").position().y, 1000);
}

TEST(Shop, LockedShoesBlockPlayAndGoingBackStoresAllButShoes) {
    Playthrough game = Playthrough::atMenu();
    markOwned(Shoes, 0);
    markOwned(Collar, 0);
    markOwned(Character, 1);
    browseTo(enterShop(game), "DogsTab", "Scout");
    browseTo(game, "CollarsTab", "Name Tag");
    // Leaving photo mode brings the play button back, whatever is being tried on.
    browseTo(game, "ShoesTab", "Wellies").click("Photo").wait(0.5).click("Photo").click("Play").wait(1s);
    // Wellies are not owned, so Play must refuse although photo mode brought it back. The scene
    // stays the same and the button goes away again.
    EXPECT_EQ(runtime().sceneName(), "CatCustomization");
    EXPECT_FALSE(game.shows("Play"));

    game.click("Back").waitForScene("MainMenu");
    EXPECT_EQ(PrefsKeys::getSelectedStuff(Character), 1);
    EXPECT_EQ(PrefsKeys::getSelectedStuff(Collar), 0);
    // The shoes end up as -1, which stands for none, even though pair 0 is owned. Dog and collar
    // are stored as they were chosen.
    EXPECT_EQ(PrefsKeys::getSelectedStuff(Shoes), -1);
}

TEST(Shop, TheStageComesBackHoweverAPostEnds) {
    Playthrough game;
    enterShop(game);
    for (const bool succeeds : {true, false}) {
        game.click("Photo").wait(0.5);
        EXPECT_FALSE(game.shows("Tabs") || game.shows("Play"));
        // The two endings are called directly, with no real post. A failed one also opens a popup,
        // which has to be closed before the stage can return.
        succeeds ? shop().postSuccess() : shop().postFailed();
        if (!succeeds) game.click("SocialPopup/Ok");
        game.wait(1s);
        EXPECT_TRUE(game.shows("Tabs") && game.shows("Play") && game.shows("Photo"));
        EXPECT_FALSE(game.shows("SharePanel"));
        // The dog must be back on the floor, not merely visible, or the next round would start
        // from a shifted stage.
        EXPECT_NEAR(objectNamed("Dog00").position().y, 0, 0.01);
    }
}

TEST(Shop, APadAndAKeyboardCanBuyAndPlay) {
    Playthrough game;
    feed::VirtualPad pad;
    const auto push = [&](Key button) {
        pad.set(button, true);
        game.frames(2);
        pad.set(button, false);
        game.wait(0.5);
    };
    // The gold has to cover two purchases, Scout by pad and then hat 0 by keyboard.
    enterShop(game, 1150);
    // Pressed for two frames and let go, this counts as a single step to the right.
    pad.directionalPad({1, 0});
    game.frames(2);
    pad.directionalPad({0, 0});
    EXPECT_EQ(game.wait(0.5).label("ItemName"), "Scout");
    push(Key::Joystick1Button0);
    EXPECT_TRUE(owns(Character, 1));
    // This button moves on to the next kind, the hats, where nothing is chosen yet.
    push(Key::Joystick1Button5);
    EXPECT_EQ(game.label("ItemName"), "none");

    game.press(Key::Right).wait(0.5).press(Key::Return).wait(0.5);
    EXPECT_TRUE(owns(Hat, 0));
    // The same key that bought the hat now starts the game, because the piece on show is owned.
    game.press(Key::Return).waitForScene("Home");
    EXPECT_EQ(PrefsKeys::getSelectedStuff(Character), 1);
}

TEST(Shop, TheCameraClosesInOnCollarsAndTheDogShowsOff) {
    Playthrough game;
    enterShop(game);
    const Vec3 rest = objectNamed("Camera").position();
    game.click("CollarsTab").wait(1s);
    EXPECT_GT(objectNamed("Camera").position().z, rest.z + 0.5f);
    game.click("HatsTab").frames(2);
    // The way back takes no more than two frames, unlike the way in, which is given a second.
    EXPECT_LT(glm::distance(objectNamed("Camera").position(), rest), 0.001f);

    Animation& clips = *objectNamed("Dog00").getInChildren<Animation>();
    EXPECT_TRUE(clips.isPlaying("idle"));
    // Left alone for four seconds, the dog changes from idling to another clip.
    game.wait(4s);
    EXPECT_FALSE(clips.isPlaying("idle"));
    // The clip brings its own sound, so playing it is enough for the bark to be heard.
    clips.play("bark");
    EXPECT_GT(game.wait(1s).timesHeard("Bark"), 0);
}

TEST(Shop, ItsStageHoldsTheWholeCatalogueAndTheBarsSpanIt) {
    Playthrough game;
    enterShop(game);
    const StuffSingleton& stuff = *StuffSingleton::Instance();
    // Every entry of the catalogue has its place on the stage, locked and hidden ones included,
    // since the pieces are found by their number. A new entry therefore needs a stand as well.
    EXPECT_EQ(objectNamed("Dogs").childCount(), std::ssize(MainCharacters::Instance()->characters));
    EXPECT_EQ(objectNamed("HatStands").childCount(), std::ssize(stuff.hats));
    EXPECT_EQ(objectNamed("CollarStands").childCount(), std::ssize(stuff.collars));
    EXPECT_EQ(objectNamed("GlassesStands").childCount(), std::ssize(stuff.glasses));
    EXPECT_EQ(objectNamed("ShoeStands").childCount(), std::ssize(stuff.shoes));

    const auto bar = [](const char* name) {
        return objectNamed("Stats").findBelow(name)->findBelow("Fill")->get<Sprite>()->fillAmount();
    };
    EXPECT_NEAR(bar("Power"), 0.06, 0.001);
    EXPECT_NEAR(bar("Jump"), 0.4, 0.001);
    EXPECT_NEAR(bar("Speed"), 0.18, 0.001);
    // One step back from the first dog reaches the one at the other end, whose three values fill
    // their bars completely. The bars are thus scaled to the best in the catalogue.
    game.click("Previous");
    for (const char* name : {"Power", "Jump", "Speed"}) EXPECT_NEAR(bar(name), 1, 0.01);
}

}  // namespace
}  // namespace qm
