/*
 * Opens the game's social page from one button and posts a link to it from another. The opener
 * tries the app link first and uses the pause callback to learn whether an app took over.
 */
#include "promotion/social/social_buttons.h"

#include "analytics/analytics_controller.h"
#include "flow/scene_manager.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"
#include "platform/services/device.h"
#include "platform/widgets/localization.h"
#include "promotion/social/social_controller_pro.h"
#include "state/global_urls.h"

namespace qm {

void FacebookLinkOpener::describe(Type<FacebookLinkOpener>& type) {
    type.method("openFacebook", &FacebookLinkOpener::openFacebook);
}

void FacebookLinkOpener::openFacebook() {
    AnalyticsController::reportFacebookClicked(SceneManager::mainMenu);
    leftApp = false;
    if (clicked) return;
    timeLastClicked = Time::real();
    startRoutine(openPage());
}

Routine FacebookLinkOpener::openPage() {
    constexpr double LONGEST_WAIT = 2;
    clicked = true;
    device().openAppLink("social://page/" + std::string(GlobalURLs::FACEBOOK_PAGE_ID));
    co_await seconds(1);
    // A pause during the wait means that the app link worked. The callback has already cleared
    // clicked, so the button is free again.
    if (std::exchange(leftApp, false)) co_return;
    clicked = false;
    // If far more real time went by than the one second waited for, the browser is not opened: 1.1
    // s opens it, 5 s does not.
    if (Time::real() - timeLastClicked < LONGEST_WAIT) device().openLink(GlobalURLs::FACEBOOK_PAGE);
}

void FacebookLinkOpener::onApplicationPause(bool) {
    clicked = false;
    leftApp = true;
}

void SocialPostButton::describe(Type<SocialPostButton>& type) {
    type.method("post", &SocialPostButton::post);
}

void SocialPostButton::post() {
    SocialControllerPro::Instance()->postFBScreenShot(GlobalURLs::FACEBOOK_PAGE, localize("facebook title"),
                                                      localize("facebook description"), GlobalURLs::PROMO_SCREEN_LINK,
                                                      false);
}

}  // namespace qm
