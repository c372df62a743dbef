#pragma once

#include "platform/scene/singleton.h"

namespace qm {

/// Shows the adverts of the advert networks.
class AdvancedAds : public Component {
public:
    // TODO(promotion): only what the menus call is declared, and does nothing yet.
    static Ref<AdvancedAds> Instance() { return findOrCreateSingleton<AdvancedAds>(); }

    static bool getAdsEnabled() { return false; }
    void init() {}
    void showAd() {}
    void SaveAdShown(bool alsoAsVideo) {}
};

}  // namespace qm
