// The shop's photo mode, and how a post turned out.

#include "analytics/analytics_controller.h"
#include "economy/customization/character_customization.h"
#include "economy/customization/character_customization_gui.h"
#include "gui/localization/string_keys.h"
#include "gui/overlay/info_feedback.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/localization.h"
#include "promotion/social/share_controller.h"
#include "promotion/social/social_controller_pro.h"
#include "state/global_urls.h"

namespace qm {

// Flips the mode first, so everything below sees the new state. Leaving goes through
// `showEverything`; entering also hides the play and price panels.
void CharacterCustomization::photoTouched() {
    photoMode = !photoMode;
    customizationGUI->showPhotoMode(photoMode);
    if (!photoMode) return showEverything();
    customizationGUI->showPlay(false);
    customizationGUI->showPrice(false);
}

void CharacterCustomization::takePhoto() {
    // Reported before the share starts, so it counts presses and not finished shares.
    AnalyticsController::reportTwitterShareClicked(runtime().sceneName());
    ShareController::Instance()->nativeShareScreenshot(localize(StringKeys::TWITTER_TITLE),
                                                       GlobalURLs::getGameLinkWithPlatform());
}

// Only the press is counted here. A post that goes through is reported separately by
// `postSuccess`.
void CharacterCustomization::facebookShare() {
    AnalyticsController::reportFacebookShareClicked(runtime().sceneName());
    SocialControllerPro::Instance()->postFBScreenShot(
        localize(GlobalURLs::FACEBOOK_PAGE), localize(StringKeys::FACEBOOK_TITLE),
        localize(StringKeys::FACEBOOK_DESCRIPTION), GlobalURLs::PROMO_SCREEN_LINK, false);
}

// The GUI has nothing to show for a success, so closing the popup is what ends photo mode and
// restores the screen.
void CharacterCustomization::postSuccess() {
    AnalyticsController::reportFacebookShareSuccess(runtime().sceneName());
    customizationGUI->postSuccess();
    closeSocialPopup();
}

void CharacterCustomization::authorizationFailed() {
    customizationGUI->authorizationFailed();
    clearStageForSocialPopup();
}

void CharacterCustomization::postCanceled() {
    customizationGUI->postCanceled();
    clearStageForSocialPopup();
}

void CharacterCustomization::postFailed() {
    customizationGUI->postFailed();
    clearStageForSocialPopup();
}

// Shared by the three ways a post can fall through. The stage stays cleared until
// `closeSocialPopup` calls `showEverything`.
void CharacterCustomization::clearStageForSocialPopup() {
    customizationGUI->showPhotoButton(false);
    customizationGUI->showFacebookShareButton(false);
    hideCharacter();
}

// Sets the flag instead of toggling it, so the result is the same whether or not photo mode was
// on. The flag is cleared before `showEverything`, as in `photoTouched`.
void CharacterCustomization::closeSocialPopup() {
    photoMode = false;
    customizationGUI->showPhotoMode(false);
    customizationGUI->hideSocialInfoPopup();
    showEverything();
}

// Shows no panel itself. It waits for the given time and only then has the connection checked, so
// stopping the routine earlier skips the check.
Routine CharacterCustomization::showLoading(float time) {
    co_await seconds(time);
    InfoFeedback::Instance()->checkInternetConnection({}, "", "", 1);
}

}  // namespace qm
