/*
 * Remembers the current special event and lets its name stand in for the scene's when a banner's
 * corner is looked up. Starting an event has the ad controller check at once for something to
 * show, and ending it closes the banner.
 */
#include "promotion/in_house/in_house_ad_display_settings.h"

#include "backend/lasting_singleton.h"
#include "promotion/in_house/in_house_ad_controller.h"

namespace qm {

void BannerDisplayParams::describe(Record<BannerDisplayParams>& record) {
    record.field("SceneOrEvent", &BannerDisplayParams::SceneOrEvent)
        .field("bannerAnchor", &BannerDisplayParams::bannerAnchor);
}

void InHouseAdDisplaySettings::describe(Type<InHouseAdDisplaySettings>& type) {
    type.field("defaultBannerAnchor", &InHouseAdDisplaySettings::defaultBannerAnchor)
        .field("bannerDisplaySettings", &InHouseAdDisplaySettings::bannerDisplaySettings);
}

Ref<InHouseAdDisplaySettings> InHouseAdDisplaySettings::Instance() {
    return lastingSingleton(instance);
}

void InHouseAdDisplaySettings::enableSpecialEvent(const std::string& eventName) {
    // Set before the controller is called, so that its check already runs under the new event.
    currentSpecialEvent = eventName;
    InHouseAdController::Instance()->checkIfShouldShowAd();
}

void InHouseAdDisplaySettings::disableSpecialEvent() {
    currentSpecialEvent.clear();
    InHouseAdController::Instance()->closeBanner();
}

BannerAnchor InHouseAdDisplaySettings::getBannerAnchorForSceneOrOverrideWithEvent(const std::string& scene) const {
    // An event hides the scene entirely: during "PAUSE" an event without an entry gets the default
    // anchor, even if the scene has its own entry. With duplicate entries the first one counts.
    const std::string& place = currentSpecialEvent.empty() ? scene : currentSpecialEvent;
    const auto found = std::ranges::find(bannerDisplaySettings, place, &BannerDisplayParams::SceneOrEvent);
    return found == bannerDisplaySettings.end() ? defaultBannerAnchor : found->bannerAnchor;
}

}  // namespace qm
