#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qm {

enum class BannerAnchor { TopLeft, TopRight, BottomLeft, BottomRight };

struct BannerDisplayParams {
    static void describe(Record<BannerDisplayParams>& record);

    std::string SceneOrEvent;
    BannerAnchor bannerAnchor = BannerAnchor::TopLeft;
};

/// Knows the special event, such as "PAUSE", that a campaign may name in place of a scene.
class InHouseAdDisplaySettings : public Component {
public:
    static void describe(Type<InHouseAdDisplaySettings>& type);
    static Ref<InHouseAdDisplaySettings> Instance();

    /// Gives the campaigns a chance at once.
    void enableSpecialEvent(const std::string& eventName);
    /// Closes a banner.
    void disableSpecialEvent();
    /// Empty for none.
    const std::string& CurrentSpecialEvent() const { return currentSpecialEvent; }

    /// Only a wish: each scene places its own banner.
    BannerAnchor getBannerAnchorForSceneOrOverrideWithEvent(const std::string& scene) const;

private:
    static inline Ref<InHouseAdDisplaySettings> instance;

    BannerAnchor defaultBannerAnchor = BannerAnchor::BottomLeft;
    std::vector<BannerDisplayParams> bannerDisplaySettings;

    std::string currentSpecialEvent;
};

}  // namespace qm
