/*
 * Posts to the social network and offers short messages through the outbox. A network post first
 * stores its texts and one of two pending flags, then goes through as much of initializing and
 * signing in as is still needed; the client's events carry it on to OnAuth, which does the
 * posting. Screenshot posts wait for the captured file before they read it. The client's outcome
 * events clear the flags and are passed to eventReceiver, if there is one.
 */
#include "promotion/social/social_controller_pro.h"

#include "analytics/analytics_controller.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/services/sharing/social_client.h"
#include "promotion/social/screen_shot_controller.h"

namespace qm {

void SocialControllerPro::describe(Type<SocialControllerPro>& type) {
    type.field("screenShotController", &SocialControllerPro::screenShotController);
}

void SocialControllerPro::onCreate() {
    object().keepAcrossScenes();
    // Here rather than with the client's start: the client outlives this object at a logout.
    SocialClient& client = socialClient();
    client.initialized.subscribe(this, &SocialControllerPro::OnInit);
    client.authenticationSucceeded.subscribe(this, &SocialControllerPro::OnAuth);
    client.authenticationFailed.subscribe(this, &SocialControllerPro::OnAuthFailed);
    client.postSucceeded.subscribe(this, &SocialControllerPro::OnPost);
    client.postFailed.subscribe(this, &SocialControllerPro::OnPostFailed);
}

void SocialControllerPro::postFBScreenShot(const std::string& link, const std::string& title,
                                           const std::string& description, const std::string& image_url,
                                           bool screenshot) {
    social_link = link;
    link_title = title;
    link_desc = description;
    image_link = image_url;
    // Exactly one of the two flags is set, and before any sign-in starts, since OnAuth picks the
    // kind of post by them.
    postAfterLogin = screenshot;
    postSimpleAfterLogin = !screenshot;
    if (screenshot) screenShotController->captureScreenShot();

    // Signed in, the post starts at once. Initialized only, it waits for logIn to lead to OnAuth.
    // Otherwise initialize leads to OnInit, which signs in.
    if (socialClient().isLoggedIn()) return OnAuth();
    if (socialClient().isInitialized()) return socialClient().logIn();
    facebookInit();
}

void SocialControllerPro::facebookInit() {
    socialClient().initialize();
}

void SocialControllerPro::OnInit() {
    if (!socialClient().isLoggedIn()) socialClient().logIn();
}

void SocialControllerPro::OnAuth() {
    // The flag is cleared as it is read, so a second sign-in event does not post the same thing
    // again.
    if (std::exchange(postAfterLogin, false)) return startFBScreenShotPost();
    if (std::exchange(postSimpleAfterLogin, false)) postFBSimple();
}

void SocialControllerPro::postFBSimple() {
    AnalyticsController::reportFacebookTry(socialClient().userId());
    socialClient().post({.title = link_title, .text = link_desc, .link = social_link, .pictureLink = image_link});
}

void SocialControllerPro::startFBScreenShotPost() {
    startRoutine(postFBScreenShotWhithTimeout());
}

Routine SocialControllerPro::postFBScreenShotWhithTimeout() {
    co_await seconds(screenShotTimeout);
    const TexturePtr picture = screenShotController->getRecentScreenShot();
    // Without a readable picture the post still goes out, as a plain link with its title and
    // description.
    if (!picture) co_return postFBSimple();
    socialClient().post({.text = link_title + " \n" + social_link, .picture = picture});
}

void SocialControllerPro::postTWScreenShot(const std::string& link, const std::string& title,
                                           const std::string& description) {
    social_link = link;
    link_title = title;
    link_desc = description;
    screenShotController->captureScreenShot();
    startRoutine(postTWScreenShotWhithTimeout());
}

Routine SocialControllerPro::postTWScreenShotWhithTimeout() {
    co_await realSeconds(screenShotTimeout);
    const TexturePtr picture = screenShotController->getRecentScreenShot();
    // With a picture the text is "title link"; without one the description fills in, as "title
    // description link".
    const std::string text = link_title + " " + (picture ? "" : link_desc + " ") + social_link;
    outbox().offer(Outbox::Channel::message, {.text = text, .picture = picture});
}

void SocialControllerPro::loadFriends() {
    socialClient().loadFriends(friends_limit);
}

void SocialControllerPro::OnAuthFailed() {
    // Dropping the pending post keeps a later sign-in from sending it unexpectedly.
    postAfterLogin = postSimpleAfterLogin = false;
    if (eventReceiver) eventReceiver->authorizationFailed();
}

void SocialControllerPro::OnPost(const std::string& result) {
    postAfterLogin = postSimpleAfterLogin = false;
    // The client reports a cancelled post through its success event, so the result text has to be
    // searched to tell the two apart.
    const bool cancelled = result.find("cancelled") != result.npos;
    if (eventReceiver) return cancelled ? eventReceiver->postCanceled() : eventReceiver->postSuccess();
    if (cancelled) logWarning("SocialControllerPro, OnPost(), eventReceiver == null");
}

void SocialControllerPro::OnPostFailed() {
    postAfterLogin = postSimpleAfterLogin = false;
    if (eventReceiver) return eventReceiver->postFailed();
    logWarning("SocialControllerPro, OnPostFailed(), eventReceiver == null");
}

}  // namespace qm
