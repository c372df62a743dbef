/*
 * Opens the main menu in a simulated launch and checks what its buttons, its switches and its
 * social posts lead to. Most tests begin with a Playthrough at the menu, act by clicks or by
 * calling MainMenuController directly, and read the outcome from the widgets and from shared
 * state: GameState, the stored preferences and the device's opened links. A change to the
 * ConfigData switches shows only once the menu scene has been loaded again.
 */
#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/menu/main_menu_controller.h"
#include "platform/scene/runtime.h"
#include "platform/services/device.h"
#include "promotion/social/social_reward_controller.h"
#include "state/config_data.h"
#include "state/global_urls.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_main.h"
#include "support/menu_visit.h"
#include "support/report_reader.h"

namespace qm {
namespace {

/// The switches are read as the menu opens.
void reopenMenu(Playthrough& game) {
    runtime().loadScene("MainMenu");
    game.wait(1s);
}

// The position is relative to the button's parent, so a row that is centred has its x values
// spread evenly around 0.
float xOf(std::string_view button) {
    return objectNamed("MainButtons").findBelow(button)->localPosition().x;
}

TEST(MainMenu, LinesUpTheButtonsThatAreSwitchedOn) {
    Playthrough game = Playthrough::atMenu();
    EXPECT_FLOAT_EQ(xOf("SignIn"), -275);
    EXPECT_FLOAT_EQ(xOf("Leaderboards"), 275);
    EXPECT_FALSE(game.wait(1s).shows("MainButtons/Replays"));

    // These change while the menu is already open, so the row keeps its old layout until
    // reopenMenu loads the scene again. The two buttons checked then close up to -110 and 110.
    ConfigData::USE_CLOUD_LOGIN = ConfigData::ACHIEVEMENTS_ENABLED = ConfigData::LEADERBOARDS_ENABLED = false;
    ConfigData::MULTIPLAYER_ENABLED = false;
    reopenMenu(game);
    EXPECT_FLOAT_EQ(xOf("Settings"), -110);
    EXPECT_FLOAT_EQ(xOf("News"), 110);
    EXPECT_FALSE(game.shows("MainButtons/SignIn"));
    EXPECT_FALSE(game.shows("Multiplayer"));
    EXPECT_TRUE(game.shows("SinglePlayer"));
}

TEST(MainMenu, ASingleButtonStandsInTheMiddle) {
    Playthrough game = Playthrough::atMenu();
    ConfigData::USE_CLOUD_LOGIN = ConfigData::ACHIEVEMENTS_ENABLED = ConfigData::LEADERBOARDS_ENABLED = false;
    // Only starts off centre at x 40. As the sole entry of mainButtons it has to be moved to x 0,
    // while its y of 7 stays as it was.
    const auto objects = runtime().load(Node::parse(R"(
- {name: Only, at: [40, 7], PanelAnimationInfo: {}}
- name: Spare
  PanelAnimationInfo: {}
  MainMenuController: {mainButtons: [Only], achievementsButton: ., everyplayButton: ., signInButton: ., leaderBoards: .}
)",
                                                    "fixture"));
    EXPECT_EQ(objects[0]->localPosition(), Vec3(0, 7, 0));
}

TEST(MainMenu, ANewcomerWhoTakesTheTutorialBeforeMultiplayerPlaysAlone) {
    ConfigData::SKIP_CUSTOMIZATION_FIRST_LAUNCH = true;
    Playthrough game = Playthrough::atMenu();
    // A character other than 0 is selected first, so that the last check proves the tutorial puts
    // the selection back to 0.
    PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character, 3);

    game.click("Multiplayer").click("TutorialOffer/Accept");
    EXPECT_EQ(runtime().sceneName(), "Loading");
    EXPECT_TRUE(GameState::TutorialFromMultiplayer());
    EXPECT_FALSE(GameState::MultiplayerMode());
    EXPECT_EQ(PrefsKeys::getSelectedStuff(PrefsKeys::StuffType::Character), 0);
}

TEST(MainMenu, DecliningTheTutorialGoesOnToMultiplayer) {
    Playthrough game = Playthrough::atMenu();
    game.click("Multiplayer").click("TutorialOffer/Refuse");
    EXPECT_EQ(runtime().sceneName(), "CatCustomization");
    EXPECT_TRUE(GameState::MultiplayerMode());
    EXPECT_FALSE(GameState::TutorialFromMultiplayer());
}

TEST(MainMenu, OpensItsLinksInTheBrowser) {
    // The whole list is compared, so the order of the clicks matters and an extra link would keep
    // the wait from ending. The temporary Playthrough lives until the full statement is done,
    // which covers the wait.
    Playthrough::atMenu().click("MoreGames").click("News").waitUntil("both links", [] {
        return device().openedLinks() == std::vector{GlobalURLs::OTHER_GAMES_LINK_GP, GlobalURLs::TWITTER_PAGE};
    });
}

TEST(MainMenu, APostThatEarnsNothingIsNotReportedAsRewarded) {
    Playthrough game = Playthrough::atMenu();
    ReportReader reports;
    // Drops what was reported on the way to the menu, so that the next take holds only what the
    // post sent.
    reports.take();

    Object::findFirst<MainMenuController>()->postSuccess();
    const Reports sent = reports.take();
    EXPECT_FALSE(sent.empty());
    // Leaving out the first letter finds both "Reward" and "reward".
    for (const std::string& report : sent) EXPECT_EQ(report.find("eward"), report.npos) << report;
    EXPECT_FALSE(game.wait(1s).shows("SocialPopup"));
}

TEST(MainMenu, APaidPostPaysOnceAndShowsWhatItPaid) {
    Playthrough game = Playthrough::atMenu({.prepare = [] { PrefsKeysMain::setLevelsLoaded(1); }});
    device().online = true;
    const auto offer = SocialRewardController::getReward();
    ASSERT_TRUE(offer);
    MainMenuController& menu = *Object::findFirst<MainMenuController>();
    const int gold = PrefsKeysMain::getGold(), gems = PrefsKeysMain::getGems();

    // Paid twice, an offer of 50 gold would raise the gold by 100. The differences below are taken
    // after both calls, so they prove that the second one adds nothing and that the other currency
    // stays untouched.
    menu.postSuccess();
    menu.postSuccess();
    EXPECT_EQ(PrefsKeysMain::getGold() - gold, offer->RewardInGold() ? offer->RewardValue() : 0);
    EXPECT_EQ(PrefsKeysMain::getGems() - gems, offer->RewardInGold() ? 0 : offer->RewardValue());
    game.wait(1s);
    EXPECT_EQ(game.label("SocialPopup/Amount"), std::to_string(offer->RewardValue()));
    EXPECT_EQ(game.shows("SocialPopup/Coin"), offer->RewardInGold());
    EXPECT_EQ(game.shows("SocialPopup/Gem"), !offer->RewardInGold());
}

}  // namespace
}  // namespace qm
