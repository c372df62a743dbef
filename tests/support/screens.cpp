/*
 * Holds the list of screens and, for each, a function that drives a newly launched game there.
 * Most ways go through `toMenu`, put stored state or static settings in place, open the screen so
 * that it finds them, and wait for it to settle. Ways that differ only in a value or in their
 * clicks come from functions that return a closure. Building the list therefore runs none of them:
 * texts are localized and pictures loaded only once a game is running.
 */
#include "support/screens.h"

#include "backend/account/authenticatation_popup_controller.h"
#include "economy/achievements_controller.h"
#include "economy/daily_bonus/daily_bonus_config.h"
#include "economy/daily_bonus/daily_bonus_controller.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/menu/main_menu_controller.h"
#include "gui/overlay/info_feedback.h"
#include "multiplayer/multiplayer_config_data.h"
#include "platform/core/assets.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/runtime.h"
#include "platform/services/adverts/advert_view.h"
#include "platform/services/device.h"
#include "platform/services/game_services.h"
#include "platform/services/replay/replay_recorder.h"
#include "platform/services/sharing/outbox.h"
#include "platform/widgets/localization.h"
#include "promotion/leaderboards/leaderboard_id_maker.h"
#include "state/prefs_keys_main.h"
#include "support/menu_visit.h"
#include "support/online_visit.h"

namespace qm {
namespace {

// Returns the game so that clicks can be chained to it. Where a `ScreenVisit` or `withBanner`
// takes it as a function without a result, the return value is simply dropped.
Playthrough& toMenu(Playthrough& game) {
    game.waitForScene("MainMenu").wait(1s);
    return game;
}

/// Half-way through the day levels.
void toDayLevels(Playthrough& game) {
    toMenu(game);
    // Levels played with 3, 2 and 1, and one that is unlocked but not played, put different states
    // into one list. All of it is stored before the selection opens.
    markPlayed("House_0_0", 3);
    markPlayed("Garden_0_0", 2);
    markPlayed("House_1_0", 1);
    markUnlocked("Garden_2_0");
    openLevelSelection(game);
}

// Plays the six day levels and unlocks the first night level without playing it. The selection is
// left as it opens, without a click on the mode switch.
void toFirstNight(Playthrough& game) {
    toMenu(game);
    for (const char* level : {"House_0_0", "Garden_0_0", "House_1_0", "Garden_2_0", "Garden_3_0", "Garden_4_0"})
        markPlayed(level, 2);
    markUnlocked("House_1000_0");
    openLevelSelection(game);
}

void toNightLevels(Playthrough& game) {
    toMenu(game);
    markPlayed("House_1000_0", 3);
    for (const char* level : {"Garden_1000_0", "House_1001_0", "Garden_1002_0"}) markPlayed(level, 1);
    openLevelSelection(game);
    // The night levels are reached through the switch, which can be clicked only once the
    // selection is open.
    game.click("ModeSwitch").wait(1s);
}

void toLockedLevel(Playthrough& game) {
    toDayLevels(game);
    // The level that follows Garden_2_0, the last one that `toDayLevels` unlocks. Unlocking more
    // there would make this click start something else than the locked state.
    game.click("Garden_3_0").wait(1s);
}

void toLoading(Playthrough& game) {
    toMenu(game);
    Levels::Instance()->loadLevel(Levels::Instance()->firstLevelParams, true, false);
    // Counts a few frames instead of waiting a second, which could carry the game past the loading
    // scene and into the level.
    game.waitForScene("Loading").frames(3);
}

void toRatingPrompt(Playthrough& game) {
    toMenu(game);
    // The controller is looked up in the running scene, so the menu must be there first. Calling
    // it directly spares the visit whatever would otherwise bring the prompt up.
    Object::findFirst<MainMenuController>()->showRateUs(true);
    game.wait(1s);
}

void toCanceledPost(Playthrough& game) {
    toMenu(game);
    Object::findFirst<MainMenuController>()->postCanceled();
    game.wait(1s);
}

// The closure copies the pointer and not the text, so the key must outlive it, as a string literal
// does. It is localized when the visit runs, and so in that launch's language.
auto toMessage(const char* key, int gold, int gems) {
    return [=](Playthrough& game) {
        toMenu(game);
        InfoFeedback::Instance()->showFeedback(localize(key), gold, gems);
        game.wait(1s);
    };
}

/// With a dressed dog, and then these controls clicked.
auto toShop(const std::vector<const char*>& clicks) {
    return [=](Playthrough& game) {
        toMenu(game);
        PrefsKeysMain::setGold(450);
        PrefsKeysMain::setGems(12);
        for (const auto type : {PrefsKeys::StuffType::Hat, PrefsKeys::StuffType::Collar, PrefsKeys::StuffType::Shoes}) {
            // An item is marked as owned and then selected, for number 0 of each kind, before the
            // shop opens.
            markOwned(type, 0);
            PrefsKeys::setSelectedStuff(type, 0);
        }
        openShop(game);
        // Each click gets a second to take effect, since the next control may appear only through
        // it: "HatsTab", "Next", "OnShow" takes three seconds. An empty list leaves the shop as it
        // opened.
        for (const char* control : clicks) game.click(control).wait(1s);
    };
}

/// As after the upgrade prompt for that dog, for a player who came to the tutorial from multiplayer.
auto toUrgedDog(int dog, const std::vector<const char*>& clicks) {
    // The visits that use this go along one path and stop at different points: without clicks at
    // the gift, after "TakeGift" at the urged dog, and after "TakeGift" and "Buy" at the choice of
    // mode.
    return [=](Playthrough& game) {
        toMenu(game);
        markPlayed("House_0_0");
        PrefsKeys::setForceingCharacterUpgrade(true);
        PrefsKeys::setCharacterForceToBuyIndex(dog);
        openShop(game);
        // Set after the shop has opened but before the first click, so that it holds by the time
        // "Buy" is pressed.
        GameState::setTutorialFromMultiplayer(true);
        for (const char* control : clicks) game.click(control).wait(1s);
    };
}

/// A dog that wears the last of everything.
auto toDressedDog(int dog, const char* tab) {
    return [=](Playthrough& game) {
        using enum PrefsKeys::StuffType;
        toMenu(game);
        // The first element names its type, which lets the others be bare braces. Items count from
        // 0, as in `toShop`, so Hat 10 is the eleventh hat. When the shop gains items, these
        // numbers must follow for the dog to wear the last ones.
        for (const auto& [type, number] :
             {std::pair{Character, dog}, {Hat, 10}, {Collar, 4}, {Glasses, 4}, {Shoes, 3}}) {
            markOwned(type, number);
            PrefsKeys::setSelectedStuff(type, number);
        }
        openShop(game);
        game.click(tab).wait(1.5);
    };
}

void toAchievements(Playthrough& game) {
    using enum AchievementsController::AchievementId;
    toMenu(game);
    // Earned before the list is opened, so that it does not show a player who has achieved
    // nothing.
    for (const auto earned : {PlayTheGame, EatTheMeal})
        AchievementsController::Instance()->SubmitAchievement(100, earned);
    game.click("Achievements").wait(1s);
}

void toLeaderboards(Playthrough& game) {
    toMenu(game);
    // Two levels get a score under their own leaderboard ids before the boards are opened.
    gameServices().submitScore(std::string(LeaderboardIDMaker::house_0_0_leaderboard_id), 8450);
    gameServices().submitScore(std::string(LeaderboardIDMaker::garden_0_0_leaderboard_id), 12075);
    game.click("Leaderboards").wait(3s);
}

using AccountPopups = AuthenticatationPopupController;

/// Opened directly, since the menu's button wants a network.
auto toAccountPopup(void (AccountPopups::*show)(bool), const std::vector<const char*>& clicks = {}) {
    // The popup is passed as a pointer to a member function, so one function serves the settings,
    // the signed-in popup and the logout question. The address is stored first, to be there when
    // the popup opens. The clicks follow one another without a wait, and only the end result gets
    // a second to settle.
    return [=](Playthrough& game) {
        toMenu(game);
        prefs().setString("user_email", "biscuit@example.com");
        (*Object::findFirst<AccountPopups>().*show)(true);
        for (const char* control : clicks) game.click(control);
        game.wait(1s);
    };
}

void toRegistration(Playthrough& game) {
    // The second pair of parentheses runs the returned closure at once. Its last click puts the
    // focus on the email field, which is where the typing below goes until the password field is
    // clicked.
    toAccountPopup(&AccountPopups::showAccountSettingsPopup, {"Register", "RegisterForm/Email"})(game);
    game.type("biscuit@example.com").click("RegisterForm/Password").type("squirrel").wait(1s);
}

void toForceUpdate(Playthrough& game) {
    toMenu(game);
    // Must be in place before the click on "Multiplayer" that brings up the prompt. Being static,
    // it stays set for the rest of the process.
    MultiplayerConfigData::versionsForceingUpdate = "2000";
    game.click("Multiplayer").wait(1s);
}

void offerDailyBonus(Playthrough& game) {
    toMenu(game);
    markPlayed("House_0_0", 2);
    DailyBonusConfig::DAILY_BONUS_ENABLED = true;
    // Hands over the server's answer as if the request for the time had succeeded, so no network
    // is needed and each run gets the same time. The conditions are checked last, when the played
    // level, the switch and the time are all there.
    DailyBonusController::onSuccessTime(R"({"data": {"server_time": 1780315200000}})");
    DailyBonusController::checkConditions();
    game.wait(1s);
}

void toMarkedLevel(Playthrough& game) {
    offerDailyBonus(game);
    openLevelSelection(game);
}

void toDailyBonus(Playthrough& game) {
    toMenu(game);
    // Shows the window directly, without the conditions that `offerDailyBonus` sets up.
    InfoFeedback::Instance()->showDailyBonus(3);
    game.wait(1s);
}

void toLogout(Playthrough& game) {
    toAccountPopup(&AccountPopups::showLogoutConfirmationPopup, {"LogoutQuestion/Accept"})(game);
}

/// With every choice on offer and no server, after pressing these buttons.
auto toRoomSelection(const std::vector<const char*>& buttons) {
    return [=](Playthrough& game) {
        toMenu(game);
        // Both choices are switched on before the screen opens, so that it can offer them from the
        // start.
        MultiplayerConfigData::freePlayEnabled = MultiplayerConfigData::privateGamesEnabled = true;
        openRoomSelection(game);
        for (const char* button : buttons) game.click(button);
        game.wait(3s);
    };
}

TexturePtr sample(const std::string& name) {
    return Texture::create(Picture::load(assetPath("samples/" + name)), {.mipmaps = true});
}

void toSocialSignIn(Playthrough& game) {
    toMenu(game);
    // Comes before the click, so that "Post" is pressed on a device that counts as online.
    device().online = true;
    game.click("Post").wait(1s);
}

void toShareSheet(Playthrough& game) {
    // Puts the offer straight into the outbox, so the sheet opens without a click on any control.
    toMenu(game);
    outbox().offer(Outbox::Channel::share, {.title = localize("twitter title"),
                                            .link = "https://example.org/get",
                                            .picture = sample("sample_poster.png")});
    game.wait(1s);
}

// Wraps another visit: that one runs to its end, and the banner is then shown over the screen it
// reached.
auto withBanner(const std::function<void(Playthrough&)>& open) {
    return [=](Playthrough& game) {
        open(game);
        InfoFeedback::Instance()->showInHouseAd_Banner(sample("sample_banner.png"));
        game.wait(1s);
    };
}

void toShopFront(Playthrough& game) {
    // Enters by the menu's own button with nothing stored beforehand, unlike `toShop`.
    toMenu(game).click("SinglePlayer").waitForScene("CatCustomization").wait(1s);
}

void toCampaignPoster(Playthrough& game) {
    toMenu(game);
    InfoFeedback::Instance()->showInHouseAd_Interstitial(sample("sample_poster.png"));
    game.wait(1s);
}

void toNetworkAdvert(Playthrough& game) {
    toMenu(game);
    AdvertView::show(sample("sample_poster.png"), 15, {});
    game.wait(1s);
}

void toReplay(Playthrough& game) {
    // Goes without the extra second of `toMenu`, as the recording itself runs for two. It must be
    // stopped before it is labelled and played back.
    game.waitForScene("MainMenu");
    replayRecorder().start();
    game.wait(2s);
    replayRecorder().stop();
    replayRecorder().setMetadata("level", localize("Back Garden"));
    replayRecorder().playLastRecording();
    game.wait(1s);
}

/// For a scene that lasts a single frame.
auto toScene(const char* scene) {
    // Checks for the scene by name and adds no wait after it, because one more frame could already
    // show the next scene.
    return [=](Playthrough& game) { game.waitUntil(scene, [=] { return runtime().sceneName() == scene; }); };
}

}  // namespace

const std::vector<ScreenVisit>& allScreens() {
    // Built once, on the first call. Names must be unique, since pictures and tests are called
    // after them.
    static const std::vector<ScreenVisit> screens = {
        {"SplashScreenOnlyLoading", toScene("SplashScreenOnlyLoading")},
        {"Splashscreen", toScene("Splashscreen")},
        {"SecondSplashscreen", toScene("SecondSplashscreen")},
        {"Connect", toScene("Connect")},
        {"MainMenu", toMenu},
        {"MainMenu_tutorial", [](Playthrough& game) { toMenu(game).click("Multiplayer").wait(1s); }},
        {"MainMenu_rating", toRatingPrompt},
        {"MainMenu_post", toCanceledPost},
        {"MainMenu_account", toAccountPopup(&AccountPopups::showAccountSettingsPopup)},
        {"MainMenu_register", toRegistration},
        {"MainMenu_signInQuestion", toAccountPopup(&AccountPopups::showAccountSettingsPopup, {"HaveAccount"})},
        {"MainMenu_signIn",
         toAccountPopup(&AccountPopups::showAccountSettingsPopup, {"HaveAccount", "SignInQuestion/Accept"})},
        {"MainMenu_accountResult", [](Playthrough& game) { toMenu(game).click("SignIn").wait(1s); }},
        {"MainMenu_signedIn", toAccountPopup(&AccountPopups::showLogoutPopup)},
        {"MainMenu_logoutQuestion", toAccountPopup(&AccountPopups::showLogoutPopup, {"SignedIn/Logout"})},
        {"MainMenu_update", toForceUpdate},
        {"MainMenu_bonus", offerDailyBonus},
        {"ChooseLevel_bonus", toMarkedLevel},
        {"LogoutHandler", toLogout},
        {"FeedbackGUI_dailyBonus", toDailyBonus},
        {"MainMenu_banner", withBanner(toMenu)},
        {"ChooseLevel_banner", withBanner(toDayLevels)},
        {"CatCustomization_banner", withBanner(toShopFront)},
        {"FeedbackGUI_campaign", toCampaignPoster},
        {"ServiceDialog_sign_in", toSocialSignIn},
        {"ServiceDialog_share", toShareSheet},
        {"Advert", toNetworkAdvert},
        {"Replay", toReplay},
        {"FeedbackGUI", toMessage("save damaged", 0, 0)},
        {"FeedbackGUI_reward", toMessage("congratulations", 1250, 5)},
        {"FeedbackGUI_unsaved",
         [](Playthrough& game) {
             toMenu(game);
             std::string text = localize("save failing full");  // as a usual folder fills it in
             // The 8 is the length of "{folder}". A translation without that placeholder makes
             // `replace` throw, which ends the visit.
             text.replace(text.find("{folder}"), 8, "/home/player/.local/share/quillmoss");
             InfoFeedback::Instance()->showFeedback(text, 0, 0);
             game.wait(1s);
         }},
        {"Settings", [](Playthrough& game) { toMenu(game).click("Settings").waitForScene("Settings").wait(1s); }},
        {"Achievements", toAchievements},
        {"Leaderboards", toLeaderboards},
        {"CatCustomization", toShop({})},
        {"CatCustomization_locked", toShop({"Next", "Buy"})},
        {"CatCustomization_secret", toShop({"Previous"})},
        {"CatCustomization_collar", toShop({"CollarsTab", "Next"})},
        {"CatCustomization_question", toShop({"HatsTab", "Next", "OnShow"})},
        {"CatCustomization_photo", toShop({"Photo"})},
        {"CatCustomization_largest", toDressedDog(21, "HatsTab")},
        {"CatCustomization_tallest", toDressedDog(17, "CollarsTab")},
        {"CatCustomization_lowest", toDressedDog(2, "CollarsTab")},
        {"CatCustomization_gift", toUrgedDog(1, {})},
        {"CatCustomization_urged", toUrgedDog(1, {"TakeGift"})},
        {"CatCustomization_mode", toUrgedDog(1, {"TakeGift", "Buy"})},
        {"ChooseLevel", toDayLevels},
        {"ChooseLevel_locked", toLockedLevel},
        {"ChooseLevel_tip", toFirstNight},
        {"ChooseLevel_night", toNightLevels},
        {"MultiplayerSelection_offline", toRoomSelection({"QuickPlay"})},
        {"MultiplayerSelection_create", toRoomSelection({"CreateRoom", "GameMode/Switch", "ConfirmCreate"})},
        {"MultiplayerSelection_join", toRoomSelection({"JoinRoom", "ConfirmJoin"})},
        {"MultiplayerSelection_region", toRoomSelection({"Region"})},
        {"Loading", toLoading},
    };
    return screens;
}

}  // namespace qm
