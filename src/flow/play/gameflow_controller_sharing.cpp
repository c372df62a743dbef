// The share and replay buttons of a level, and how a post turned out.

#include "analytics/analytics_controller.h"
#include "flow/play/gameflow_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/localization/string_keys.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/localization.h"
#include "promotion/replays/everyplay_controller.h"
#include "promotion/social/share_controller.h"
#include "promotion/social/social_controller_pro.h"
#include "promotion/social/social_reward_controller.h"
#include "state/global_urls.h"

namespace qm {

// The click is reported before sharing begins, so it counts whatever the player does next.
void GameflowController::FBPressed() {
    AnalyticsController::reportFacebookShareClicked(runtime().sceneName());
    ShareController::Instance()->nativeShareScreenshot(localize(StringKeys::TWITTER_TITLE),
                                                       GlobalURLs::getGameLinkWithPlatform());
}

// Reports the click first, as FBPressed does; here the post also carries a description.
void GameflowController::TWPressed() {
    AnalyticsController::reportTwitterShareClicked(runtime().sceneName());
    SocialControllerPro::Instance()->postTWScreenShot(GlobalURLs::getGameLinkWithPlatform(),
                                                      localize(StringKeys::TWITTER_TITLE),
                                                      localize(StringKeys::TWITTER_DESCRIPTION));
}

void GameflowController::playRecording() {
    AnalyticsController::reportEveryplayReplayClicked(runtime().sceneName());
    EveryplayController::Instance()->tryToPlayLastRecording();
}

void GameflowController::authorizationFailed() {
    guiController->showSocialPopup(localize(StringKeys::AUTHORIZATION_FAILED), false, true, 0, true);
}

// Each success is reported, but only one that earned something is also reported as rewarded and
// brings up the congratulations. The popup takes its amount and kind from the granted reward
// itself, so it shows what was given. With no reward the method ends after the first report.
void GameflowController::postSuccess() {
    const auto reward = SocialRewardController::grantCurrentReward();
    AnalyticsController::reportFacebookShareSuccess(runtime().sceneName());
    if (!reward) return;
    AnalyticsController::reportFacebookShareRewarded(runtime().sceneName());
    guiController->showSocialPopup(localize(StringKeys::CONGRATULATIONS), false, true, reward->RewardValue(),
                                   reward->RewardInGold());
    guiController->hideRewardPopup();
}

// Shows the same text as postFailed with the two flags after it swapped, which is all that tells
// the two cases apart. The 0 stands where postSuccess passes the reward's value.
void GameflowController::postCanceled() {
    guiController->showSocialPopup(localize(StringKeys::POST_NOT_SEND), true, false, 0, true);
}

void GameflowController::postFailed() {
    guiController->showSocialPopup(localize(StringKeys::POST_NOT_SEND), false, true, 0, true);
}

}  // namespace qm
