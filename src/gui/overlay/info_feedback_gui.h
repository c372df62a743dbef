#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace qm {

class DailyBonusGUIController;
class InHouseAdGUIController;
class Label;
class PanelAnimationInfo;

/// The view of `InfoFeedback`, on the root of the prefab "FeedbackGUI".
class InfoFeedbackGUI : public Component {
public:
    static void describe(Type<InfoFeedbackGUI>& type);

    void showFeedback(const std::string& title, int gold, int gems);
    void hideFeedbackPopup();
    /// The message box's button.
    void hideFeedbackButtonCall();

    void showLoadingBar();
    void hideFeedbackLoading();

    void showInHouseAd_Interstitial(TexturePtr banner);
    void showInHouseAd_Banner(TexturePtr banner);
    void hideInHouseAd_Interstitial();
    void hideInHouseAd_Banner();
    void inHouseAdBannerPressed();

    void showDailyBonus(int day);

private:
    /// How far the gems stand above the middle, and the gold below it, when both show.
    static constexpr Vec3 valuePosition{0, 50, 0};

    Ref<PanelAnimationInfo> loadingPanelAnimation;
    Ref<PanelAnimationInfo> popupPanelAnimation;
    Ref<Label> goldValue;
    Ref<Label> gemsValue;
    Ref<Object> goldContainer;
    Ref<Object> gemsContainer;
    Ref<Label> mainTitle;    // above amounts
    Ref<Label> generalInfo;  // without any
    Ref<InHouseAdGUIController> inHouseAds;
    Ref<DailyBonusGUIController> dailyBonus;
};

}  // namespace qm
