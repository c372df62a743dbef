/*
 * Shows and hides campaign pictures and passes presses on them to the ad controller. The
 * interstitial's panel and picture are this component's own, while the banner is found through
 * InHouseAdBanner::instance and may be absent. In both cases the picture is set before the panel
 * is animated in, and a click is reported before the panel is hidden.
 */
#include "promotion/in_house/in_house_ad_gui_controller.h"

#include "gui/overlay/info_feedback.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"
#include "platform/widgets/sprite.h"
#include "promotion/in_house/in_house_ad_controller.h"

namespace qm {

void BannerAnchors::describe(Record<BannerAnchors>& record) {
    record.field("bannerAnimation", &BannerAnchors::bannerAnimation)
        .field("bannerTexture", &BannerAnchors::bannerTexture);
}

void InHouseAdBanner::describe(Type<InHouseAdBanner>& type) {
    type.field("banner", &InHouseAdBanner::banner).method("bannerPressed", &InHouseAdBanner::bannerPressed);
}

void InHouseAdBanner::bannerPressed() {
    // It can still be hit while it fades out.
    if (banner.bannerAnimation->isVissible) InfoFeedback::Instance()->inHouseAdBannerPressed();
}

void InHouseAdGUIController::describe(Type<InHouseAdGUIController>& type) {
    using Self = InHouseAdGUIController;
    type.field("inHouseAdPanelAnimation_Interstitial", &Self::inHouseAdPanelAnimation_Interstitial)
        .field("adGraphicsInterstitial", &Self::adGraphicsInterstitial)
        .method("inHouseAdPressed_Interstitial", &Self::inHouseAdPressed_Interstitial);
}

void InHouseAdGUIController::showInHouseAdPanelInterstitial(TexturePtr adGraphics) {
    setAdDataInterstitial(std::move(adGraphics));
    inHouseAdPanelAnimation_Interstitial->Animate(true, false);
}

void InHouseAdGUIController::setAdDataInterstitial(TexturePtr adGraphics) {
    adGraphicsInterstitial->setTexture(std::move(adGraphics));
}

// Also runs after a press, so the controller hears of the closing whether or not the picture was
// clicked.
void InHouseAdGUIController::hideInHouseAdInterstitial() {
    inHouseAdPanelAnimation_Interstitial->Animate(false, false);
    InHouseAdController::Instance()->interstitialClosed();
}

void InHouseAdGUIController::inHouseAdPressed_Interstitial() {
    // A press on a panel no longer marked visible is dropped, so it reports neither a click nor a
    // second closing.
    if (!inHouseAdPanelAnimation_Interstitial->isVissible) return;
    // The click must come first, because hiding reports the interstitial as closed.
    InHouseAdController::Instance()->interstitialClicked();
    hideInHouseAdInterstitial();
}

void InHouseAdGUIController::showInHouseAdPanelBanner(TexturePtr adGraphics) {
    // A true answer also proves that the banner instance exists, which the next line relies on.
    if (setAdDataBanner(std::move(adGraphics)))
        InHouseAdBanner::instance->getBanner().bannerAnimation->Animate(true, false);
}

bool InHouseAdGUIController::setAdDataBanner(TexturePtr adGraphics) {
    const Ref<InHouseAdBanner> place = InHouseAdBanner::instance;
    // Covers both a scene without a banner and a banner whose texture reference is not set.
    if (!place || !place->getBanner().bannerTexture) return false;
    place->getBanner().bannerTexture->setTexture(std::move(adGraphics));
    return true;
}

void InHouseAdGUIController::hideInHouseAdBanner() {
    if (InHouseAdBanner::instance) InHouseAdBanner::instance->getBanner().bannerAnimation->Animate(false, false);
}

// Does not test visibility itself; InHouseAdBanner::bannerPressed does so before it passes a press
// on.
void InHouseAdGUIController::inHouseAdPressed_Banner() {
    InHouseAdController::Instance()->bannerClicked();
    hideInHouseAdBanner();
}

}  // namespace qm
