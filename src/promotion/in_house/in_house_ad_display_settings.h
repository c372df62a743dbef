#pragma once

#include <string>

#include "platform/scene/singleton.h"

namespace qm {

/// Knows the moments at which an in-house advert may show.
class InHouseAdDisplaySettings : public Component {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    static Ref<InHouseAdDisplaySettings> Instance() { return findOrCreateSingleton<InHouseAdDisplaySettings>(); }

    void enableSpecialEvent(const std::string& eventName) {}
    void disableSpecialEvent() {}
    void disableShowingAdsInThisScene() {}
};

}  // namespace qm
