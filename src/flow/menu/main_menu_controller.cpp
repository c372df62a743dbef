/*
 * Builds the row of menu buttons, resets the state that play may have left behind, and answers the
 * button presses. Optional buttons join the row in onCreate, before onStart sets up the services
 * and decides whether the tutorial offer is armed. The handlers are bound by name in describe, and
 * those that change scene detach the account popup first. A multiplayer press must pass an update
 * check and the tutorial offer, whose two answers lead to the single-player path or back through
 * OpenMultiplayerScene. Results of social posts come back through the overridden callbacks.
 */
#include "flow/menu/main_menu_controller.h"

#include "analytics/analytics_controller.h"
#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "backend/account/authenticatation_popup_controller.h"
#include "backend/connection_checker.h"
#include "backend/force_update_controller.h"
#include "economy/achievements_controller.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scene_manager.h"
#include "gui/localization/string_keys.h"
#include "gui/overlay/info_feedback.h"
#include "gui/panels/panel_animation_info.h"
#include "gui/popups/reward_popup.h"
#include "gui/settings/settings_controller.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/network_connector.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/services/device.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "promotion/adverts/advanced_ads.h"
#include "promotion/notifications/notification_controller.h"
#include "promotion/rater_controller.h"
#include "promotion/social/social_controller_pro.h"
#include "promotion/social/social_popup_controller.h"
#include "promotion/social/social_reward_controller.h"
#include "state/config_data.h"
#include "state/global_urls.h"
#include "state/prefs_keys_backend.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

// Buttons that are switched off are parked here instead of being deactivated. They stay out of
// mainButtons, so sortButtons never moves them back.
constexpr Vec3 OFF_SCREEN{1000, 1000, 0};

}  // namespace

void MainMenuController::describe(Type<MainMenuController>& type) {
    using Self = MainMenuController;
    // The strings are the names that data and buttons bind to, so renaming a member must not
    // change them by accident. authPopup is left out because onCreate looks it up.
    type.field("mainButtons", &Self::mainButtons)
        .field("achievementsButton", &Self::achievementsButton)
        .field("everyplayButton", &Self::everyplayButton)
        .field("signInButton", &Self::signInButton)
        .field("leaderBoards", &Self::leaderBoards)
        .field("singlePlayerObject", &Self::singlePlayerObject)
        .field("multiplayerObject", &Self::multiplayerObject)
        .field("freeVersion", &Self::freeVersion)
        .field("tutorialBeforeMultiplayerPopup", &Self::tutorialBeforeMultiplayerPopup)
        .field("rateOurGamePanelAnimation", &Self::rateOurGamePanelAnimation)
        .field("rewardPopup", &Self::rewardPopup)
        .field("socialPopup", &Self::socialPopup)
        .field("updateController", &Self::updateController)
        .method("goToCatCustomization", &Self::goToCatCustomization)
        .method("OpenMultiplayerScene", &Self::OpenMultiplayerScene)
        .method("yesTutorialBeforeMultiplayerPressed", &Self::yesTutorialBeforeMultiplayerPressed)
        .method("noTutorialBeforeMultiplayerPressed", &Self::noTutorialBeforeMultiplayerPressed)
        .method("goToSettings", &Self::goToSettings)
        .method("showRateUs", &Self::showRateUs)
        .method("rateUsYesPressed", &Self::rateUsYesPressed)
        .method("rateUsNoPressed", &Self::rateUsNoPressed)
        .method("achievementsButtonPressed", &Self::achievementsButtonPressed)
        .method("shareFacebook", &Self::shareFacebook)
        .method("shareTwitter", &Self::shareTwitter)
        .method("buyFullTouch", &Self::buyFullTouch)
        .method("showFBReward", &Self::showFBReward)
        .method("openEveryplay", &Self::openEveryplay);
}

void MainMenuController::onCreate() {
    const auto offer = [this](bool offered, Ref<PanelAnimationInfo> button, auto place) {
        if (offered) {
            mainButtons.insert(place, button);
        } else {
            button->object().setPosition(OFF_SCREEN);
        }
    };
    // The iterators are taken afresh for each call, since an insert may move the vector's storage.
    // With A and B already listed and all four switches on, the row becomes sign-in, A, B,
    // achievements, everyplay, leader boards.
    offer(ConfigData::ACHIEVEMENTS_ENABLED, achievementsButton, mainButtons.end());
    offer(ConfigData::EVERYPLAY_VISIBLE, everyplayButton, mainButtons.end());
    offer(ConfigData::USE_CLOUD_LOGIN, signInButton, mainButtons.begin());
    offer(ConfigData::LEADERBOARDS_ENABLED, leaderBoards, mainButtons.end());
    authPopup = Object::findFirst<AuthenticatationPopupController>();
    sortButtons();
}

// The row is always count * BUTTON_DISTANCE_X wide, measured between the centres of the outer
// buttons. Four buttons give a spacing of 4 * 110 / 3, about 146.7, and run from x = -220 to 220;
// two stand at -110 and 110. A single button would divide by zero, so its spacing is 0 and it sits
// at the centre.
void MainMenuController::sortButtons() {
    const auto count = static_cast<float>(mainButtons.size());
    const float spacing = count > 1 ? count * BUTTON_DISTANCE_X / (count - 1) : 0;
    float x = -spacing * (count - 1) / 2;
    for (const Ref<PanelAnimationInfo>& button : mainButtons) {
        const Vec3 place = button->object().localPosition();
        button->object().setLocalPosition({x, place.y, place.z});
        x += spacing;
    }
}

void MainMenuController::onStart() {
    GameState::setMultiplayerMode(false);
    PrefsKeysBackend::setBundlesDownloadedForCurrentVersion(true);
    SettingsController::applySettingsFromPrefs();
    // Pausing a level changes the global time scale, so the menu sets its own instead of relying
    // on the scene before it.
    Time::setScale(1);
    InfoFeedback::Instance()->init();
    // The level scene registers itself as receiver too, so the menu has to claim the callbacks
    // each time it starts.
    if (const auto social = SocialControllerPro::Instance()) social->setReceiver(Ref<MainMenuController>(this));
    SocialRewardController::getReward();
    freeVersion->setKey(StringKeys::MORE_GAMES);
    NotificationController::Instance()->StartState();

    multiplayerObject->setActive(ConfigData::MULTIPLAYER_ENABLED);
    singlePlayerObject->setActive(!ConfigData::MULTIPLAYER_ENABLED);
    // GameflowController::beginPlay clears the first-launch flag, so the offer ends once a level
    // has really been played.
    showTutorialBeforeMultiplayerPopup = ConfigData::MULTIPLAYER_ENABLED && PrefsKeysMain::getFirstLaunch();
    tryToShowRater();
}

void MainMenuController::tryToShowRater() {
    if (!RaterController::shouldAskForRaterInMainMenu()) return;
    // Both records are written as the panel opens, without waiting for an answer, because
    // rateUsNoPressed does no more than hide it.
    RaterController::saveRaterDisplayed(false);
    AdvancedAds::Instance()->SaveAdShown(true);
    showRateUs(true);
}

void MainMenuController::detachAccountPopup() {
    if (authPopup) authPopup->removeListenersFromBCConnect();
}

void MainMenuController::goToCatCustomization() {
    NetworkConnector::Instance()->Disconnect();
    GameState::setMultiplayerMode(false);
    MultiplayerPrefsAndReporting::singleplayerClicked();
    detachAccountPopup();

    Levels& levels = *Levels::Instance();
    // The dressing scene is skipped only when the switch is on and the first level is still
    // unplayed. Once that level has been played, this button leads to the dressing scene whatever
    // the switch says.
    if (!ConfigData::SKIP_CUSTOMIZATION_FIRST_LAUNCH || levels.getLevelPrefs(levels.firstLevelParams).played)
        return runtime().loadScene(SceneManager::catCustomization);

    using enum PrefsKeys::StuffType;
    // With the dressing scene skipped, nobody picks an outfit, so one is stored here: the
    // character at index 0, and -1 in place of an index for each accessory. This overwrites any
    // earlier choice.
    PrefsKeys::setSelectedStuff(Character, 0);
    for (const auto accessory : {Hat, Collar, Glasses}) PrefsKeys::setSelectedStuff(accessory, -1);
    levels.loadLevel(levels.firstLevelParams, true, false);
}

void MainMenuController::OpenMultiplayerScene() {
    MultiplayerPrefsAndReporting::multiplayerClicked();
    // A menu without an update controller goes straight on. When the popup does appear, nothing
    // has been connected or switched yet, so the player simply stays in the menu.
    if (updateController && updateController->showForceUpdatePopup(MultiplayerConfigData::versionsForceingUpdate))
        return;
    if (showTutorialBeforeMultiplayerPopup) return tutorialBeforeMultiplayerPopup->Animate(true, false);

    NetworkConnector::Instance()->Connect();
    // Single player loads the same scene, so this mode has to be set before the load to tell the
    // two apart.
    GameState::setMultiplayerMode(true);
    detachAccountPopup();
    runtime().loadScene(SceneManager::catCustomization);
}

void MainMenuController::yesTutorialBeforeMultiplayerPressed() {
    MultiplayerPrefsAndReporting::multiplayerTutorialYesClicked();
    // The menu goes away with its scene, so the origin of the tutorial is kept in GameState.
    GameState::setTutorialFromMultiplayer(true);
    goToCatCustomization();
}

void MainMenuController::noTutorialBeforeMultiplayerPressed() {
    MultiplayerPrefsAndReporting::multiplayerTutorialNoClicked();
    // This must be cleared before the call below, or OpenMultiplayerScene would show the same
    // popup again. That call runs the method from its top, update check included.
    showTutorialBeforeMultiplayerPopup = false;
    GameState::setTutorialFromMultiplayer(false);
    OpenMultiplayerScene();
}

void MainMenuController::goToSettings() {
    detachAccountPopup();
    runtime().loadScene(SceneManager::settings);
}

void MainMenuController::showRateUs(bool show) {
    rateOurGamePanelAnimation->Animate(show, false);
}

void MainMenuController::rateUsYesPressed() {
    RaterController::raterYesClicked();
    showRateUs(false);
}

void MainMenuController::achievementsButtonPressed() {
    AchievementsController::Instance()->ShowAchievements();
}

void MainMenuController::shareFacebook() {
    AnalyticsController::reportFacebookClicked(runtime().sceneName());
}

void MainMenuController::shareTwitter() {
    AnalyticsController::reportTwitterClicked(runtime().sceneName());
    // A language may have a page of its own, under the address as its key.
    device().openLink(localize(GlobalURLs::TWITTER_PAGE));
}

void MainMenuController::buyFullTouch() {
    device().openLink(GlobalURLs::getOtherGamesLinkWithPlatform());
}

void MainMenuController::showFBReward(bool rewardIngGold, int rewardValue) {
    // Without a connection the offer is silently dropped, as the post that earns the reward could
    // not be made.
    if (rewardPopup && ConnectionChecker::isConnectedToInternet()) rewardPopup->showReward(rewardIngGold, rewardValue);
}

void MainMenuController::authorizationFailed() {
    if (socialPopup) socialPopup->showPopup(localize(StringKeys::AUTHORIZATION_FAILED), false, true, 0, true);
}

void MainMenuController::postSuccess() {
    // The reward is granted before any popup is touched, so a menu that lacks the popups still
    // pays it. An empty result means that nothing was due: the share is reported, but not as a
    // rewarded one.
    const auto reward = SocialRewardController::grantCurrentReward();
    AnalyticsController::reportFacebookShareSuccess(runtime().sceneName());
    if (!reward) return;
    AnalyticsController::reportFacebookShareRewarded(runtime().sceneName());
    if (socialPopup)
        socialPopup->showPopup(localize("purchase success"), false, true, reward->RewardValue(),
                               reward->RewardInGold());
    if (rewardPopup) rewardPopup->closeRewardPanel();
}

void MainMenuController::postCanceled() {
    if (socialPopup) socialPopup->showPopup(localize(StringKeys::POST_NOT_SEND), true, false, 0, true);
}

}  // namespace qm
