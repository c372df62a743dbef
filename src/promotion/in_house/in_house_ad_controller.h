#pragma once

#include "platform/scene/singleton.h"

namespace qm {

/// Loads and times the adverts for the maker's other games.
class InHouseAdController : public Component {
public:
    // TODO(promotion): only what the menus call is declared, and does nothing yet.
    static Ref<InHouseAdController> Instance() { return findOrCreateSingleton<InHouseAdController>(); }

    void loadAdDataNames(const std::vector<std::string>& names) {}
    void recheckTimingConditions() {}

    bool isDisplayingInterstitial = false;
    bool isDisplayingInterstitialFromBanner = false;
    float timeLastAdShownInterstitial = 0;
};

}  // namespace qm
