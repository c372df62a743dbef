#pragma once

#include <string>

#include "platform/scene/singleton.h"
#include "promotion/social/social_controller_interface.h"

namespace qm {

/// Posts to the social networks.
class SocialControllerPro : public Component {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    static Ref<SocialControllerPro> Instance() { return findOrCreateSingleton<SocialControllerPro>(); }

    void setReceiver(Ref<SocialControllerInterface> eventReceiver) {}
    void setLastTimeChallengePoints(int points) {}
    void postFBScreenShot(const std::string& link, const std::string& title, const std::string& description,
                          const std::string& image_url, bool screenshot) {}
    void postTWScreenShot(const std::string& link, const std::string& title, const std::string& description) {}
};

}  // namespace qm
