#pragma once

#include <string>

#include "promotion/social/placed_singleton.h"
#include "promotion/social/social_controller_interface.h"

namespace qm {

class ScreenShotController;

/// Posts to the social network, signing in first if need be, and shares short messages.
class SocialControllerPro : public Component {
public:
    static void describe(Type<SocialControllerPro>& type);
    static Ref<SocialControllerPro> Instance() { return placedSingleton<SocialControllerPro>(); }

    /// The one screen that hears how posts end. An outcome whose receiver is gone is dropped.
    void setReceiver(Ref<SocialControllerInterface> receiver) { eventReceiver = receiver; }

    /// Of several that wait for the sign-in, the last is posted.
    void postFBScreenShot(const std::string& link, const std::string& title, const std::string& description,
                          const std::string& image_url, bool screenshot);
    void startFBScreenShotPost();
    /// It has no outcome.
    void postTWScreenShot(const std::string& link, const std::string& title, const std::string& description);
    void loadFriends();

    void setLastTimeChallengePoints(int points) { last_time_challenge_points = points; }
    int getLastTimeChallengePoints() const { return last_time_challenge_points; }

    static inline float screenShotTimeout = 2;
    static inline int friends_limit = 0;

private:
    void onCreate() override;
    void facebookInit();
    void postFBSimple();
    Routine postFBScreenShotWhithTimeout();
    Routine postTWScreenShotWhithTimeout();

    void OnInit();
    void OnAuth();
    void OnAuthFailed();
    void OnPost(const std::string& result);
    void OnPostFailed();

    Ref<ScreenShotController> screenShotController;

    Ref<SocialControllerInterface> eventReceiver;
    std::string social_link, link_title, link_desc, image_link;
    bool postAfterLogin = false;
    bool postSimpleAfterLogin = false;
    int last_time_challenge_points = 0;
};

}  // namespace qm
