/*
 * Puts the overlay's requests on screen: it fills labels, switches containers and starts the panel
 * animations, and it passes advert and daily bonus calls to their own controllers, ignoring them
 * when none is wired. Control also runs the other way. The message box's button goes back to
 * `InfoFeedback`, which sends its pending message and then hides the popup here, and the closing
 * of an interstitial is reported to the advert controller.
 */
#include "gui/overlay/info_feedback_gui.h"

#include "economy/daily_bonus/daily_bonus_gui_controller.h"
#include "gui/overlay/info_feedback.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "promotion/in_house/in_house_ad_controller.h"
#include "promotion/in_house/in_house_ad_gui_controller.h"

namespace qm {

void InfoFeedbackGUI::describe(Type<InfoFeedbackGUI>& type) {
    type.field("loadingPanelAnimation", &InfoFeedbackGUI::loadingPanelAnimation)
        .field("popupPanelAnimation", &InfoFeedbackGUI::popupPanelAnimation)
        .field("goldValue", &InfoFeedbackGUI::goldValue)
        .field("gemsValue", &InfoFeedbackGUI::gemsValue)
        .field("goldContainer", &InfoFeedbackGUI::goldContainer)
        .field("gemsContainer", &InfoFeedbackGUI::gemsContainer)
        .field("mainTitle", &InfoFeedbackGUI::mainTitle)
        .field("generalInfo", &InfoFeedbackGUI::generalInfo)
        .field("inHouseAds", &InfoFeedbackGUI::inHouseAds)
        .field("dailyBonus", &InfoFeedbackGUI::dailyBonus)
        .method("hideFeedbackButtonCall", &InfoFeedbackGUI::hideFeedbackButtonCall)
        .method("hideInHouseAd_Interstitial", &InfoFeedbackGUI::hideInHouseAd_Interstitial)
        .method("hideInHouseAd_Banner", &InfoFeedbackGUI::hideInHouseAd_Banner)
        .method("inHouseAdBannerPressed", &InfoFeedbackGUI::inHouseAdBannerPressed);
}

void InfoFeedbackGUI::showFeedback(const std::string& title, int gold, int gems) {
    // The title goes to one of two labels, depending on whether there is an amount to show. The
    // other label is emptied, as it may still hold the text of an earlier message.
    const bool any = gold != 0 || gems != 0;
    mainTitle->setText(any ? title : "");
    generalInfo->setText(any ? "" : title);

    // With 100 gold and 5 gems the gold stands at y -50 and the gems at y 50. With only one of
    // them the offset is zero and it takes the middle.
    const Vec3 offset = gold != 0 && gems != 0 ? valuePosition : Vec3(0);
    goldValue->setText(std::to_string(gold));
    goldContainer->setActive(gold != 0);
    goldContainer->setLocalPosition(-offset);
    gemsValue->setText(std::to_string(gems));
    gemsContainer->setActive(gems != 0);
    gemsContainer->setLocalPosition(offset);

    popupPanelAnimation->Animate(true, false);
}

void InfoFeedbackGUI::hideFeedbackPopup() {
    popupPanelAnimation->Animate(false, false);
}

void InfoFeedbackGUI::hideFeedbackButtonCall() {
    // Calling `hideFeedbackPopup` directly would close the box without telling the receiver that
    // waits for it.
    InfoFeedback::Instance()->hideFeedback();
}

void InfoFeedbackGUI::showLoadingBar() {
    loadingPanelAnimation->Animate(true, false);
}

void InfoFeedbackGUI::hideFeedbackLoading() {
    loadingPanelAnimation->Animate(false, false);
}

void InfoFeedbackGUI::showInHouseAd_Interstitial(TexturePtr banner) {
    logInfo("showInHouseAd_Interstitial");
    if (inHouseAds) inHouseAds->showInHouseAdPanelInterstitial(std::move(banner));
}

void InfoFeedbackGUI::showInHouseAd_Banner(TexturePtr banner) {
    if (inHouseAds) inHouseAds->showInHouseAdPanelBanner(std::move(banner));
}

void InfoFeedbackGUI::hideInHouseAd_Interstitial() {
    logInfo("InfoFeedback.hideInterstitial");
    if (inHouseAds) inHouseAds->hideInHouseAdInterstitial();
    // The controller is told even when no `inHouseAds` is wired, and only after the panel was
    // asked to hide.
    InHouseAdController::Instance()->interstitialClosed();
}

void InfoFeedbackGUI::hideInHouseAd_Banner() {
    if (inHouseAds) inHouseAds->hideInHouseAdBanner();
}

void InfoFeedbackGUI::inHouseAdBannerPressed() {
    if (inHouseAds) inHouseAds->inHouseAdPressed_Banner();
}

void InfoFeedbackGUI::showDailyBonus(int day) {
    if (dailyBonus) dailyBonus->showDay(day);
}

}  // namespace qm
