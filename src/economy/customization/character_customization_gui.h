/*
 * Stands between the shop's logic and its widgets and carries calls both ways. The shop calls the
 * show and change methods to move panels and set texts, while the buttons call one-line methods
 * that pass straight on to `CharacterCustomization`, which may answer by calling back here.
 * Closing the social popup, for instance, runs `closeSocialPopup` here, then its namesake in the
 * shop, which calls `showPhotoMode(false)` and `hideSocialInfoPopup` here. The inline methods
 * decide nothing themselves, so the shop must keep track of what may be pressed or shown.
 */
#pragma once

#include <string>

#include "economy/customization/character_customization.h"
#include "gui/panels/panel_animation_info.h"

namespace qm {

// Declaring these is enough because the class holds them only through `Ref`.
// `CharacterCustomization` and `PanelAnimationInfo` need their full headers, since the inline
// methods below call into them.
class Label;
class RewardPopup;
class SocialPopupController;
class Sprite;

/// The widgets of the shop: `CharacterCustomization` says what they show, and their buttons call it through here.
class CharacterCustomizationGUI : public Component {
public:
    static constexpr int HIDE_POSITION_Y = 10000;

    // The inline show methods go straight through these references without a test, so each panel
    // must be assigned before the shop first shows or hides it.
    struct GUIElements {
        static void describe(Record<GUIElements>& record);

        Ref<Label> PlayLabel;
        Ref<PanelAnimationInfo> playButtonAnimation;
        Ref<Label> DisplayName;
        Ref<PanelAnimationInfo> buyButtonAnimation;
        Ref<PanelAnimationInfo> radioButtonsAnimation;
        Ref<PanelAnimationInfo> takeEverythingOffAnimation;
        Ref<PanelAnimationInfo> arrowsNNameAnimation;
        Ref<PanelAnimationInfo> photoButtonAnimation;
        Ref<PanelAnimationInfo> shareFacebookAnimation;
        Ref<PanelAnimationInfo> loadingPanelAnimation;
        Ref<PanelAnimationInfo> characterStatsPanelAnimation;
        Ref<Label> BuyLabel;
        Ref<Sprite> GoldSprite;
        Ref<Sprite> GemSprite;
        Ref<Sprite> RightArrowSprite;
        Ref<Sprite> LeftArrowSprite;
        Ref<ScaleTween> buyButtonPulse;
        Ref<PanelAnimationInfo> forceBuyTipAnimation;
        Ref<PanelAnimationInfo>
            forceBuyFakeRadioButtonsAnimation;  ///< stand in for the tabs while the urged dog must be bought
        Ref<HitArea> catModelButtonCollider;    ///< over the dog
        Ref<PanelAnimationInfo> chooseGameModePanelAnimation;
        Ref<PanelAnimationInfo> forceUpgradeAddMoneyPanel;  ///< the gift
        Ref<PanelAnimationInfo> forceUpgradeAddMoneyAnimation;
        Ref<Label> goldResources;
        Ref<Label> gemsResources;
        Ref<Label> addedGoldLabel;
        Ref<PanelAnimationInfo> fakeShopPanelAnimation;  ///< the balances
        Ref<PanelAnimationInfo> shortfallAnimation;
        Ref<Label> shortfallLabel;
    };

    static void describe(Type<CharacterCustomizationGUI>& type);

    void showPlay(bool show);
    void changePlayLabelText(const std::string& text);
    void changeDisplayName(const std::string& name);
    void setPrice(bool gold, int value);
    /// Says for a moment how much is missing to buy what is on show.
    void showShortfall(bool gold, int missing);
    // Moves the buy button's panel and nothing else. The amount on it is the business of
    // `setPrice`, so the two calls are independent. Photo mode hides the panel this way.
    void showPrice(bool show) { elements.buyButtonAnimation->Animate(show, false); }
    // Hidden together with the Facebook button when a post did not go through, so that the popup
    // has the stage to itself.
    void showPhotoButton(bool show) { elements.photoButtonAnimation->Animate(show, false); }
    void showFacebookShareButton(bool show) { elements.shareFacebookAnimation->Animate(show, false); }
    void showLoadingPanel(bool show) { elements.loadingPanelAnimation->Animate(show, false); }
    void showBuyTip(bool show) { elements.forceBuyTipAnimation->Animate(show, false); }
    void showFakeRadioButtons(bool show) { elements.forceBuyFakeRadioButtonsAnimation->Animate(show, false); }
    void showFakeShop(bool show) { elements.fakeShopPanelAnimation->Animate(show, false); }
    void showChooseGameModePopup(bool show) { elements.chooseGameModePanelAnimation->Animate(show, false); }
    void showLeftArrow(bool show);
    void showRightArrow(bool show);
    void showBuyButtonPulse(bool show);
    void showCatButton(bool show);
    // Moves the popup without touching its wording, which `CharacterRadioButtonActive` has to have
    // settled by the time it is seen.
    void showWouldYouLikeToBuyPopup(bool show) { WouldYouLikeToBuyPanelAnimation->Animate(show, false); }
    /// Whether that popup asks about a dog or an accessory.
    void CharacterRadioButtonActive(bool isActive);
    // Has to accept false when photo mode is already off: the shop's `closeSocialPopup` sends it
    // without looking at the current mode.
    void showPhotoMode(bool show);

    // The purchase of the first urged dog.

    void forceBuyhideGUI();
    void showForceUpgradeAddMoney(int requiredGold);
    void closeForceUpgradeAddMoney();
    /// Shows the stored gold and gems.
    void refreshForceUpdateResources();

    // Sharing.

    void showRewardPopup(bool rewardInGold, int rewardValue);
    // The shop calls this, `postCanceled` or `postFailed` first and clears the stage around the
    // popup afterwards.
    void authorizationFailed();
    // Empty because a successful post needs no message here: the shop closes the social popup
    // right after this call.
    void postSuccess() {}
    void postCanceled();
    void postFailed();
    // Called while the shop leaves photo mode, just before it brings everything back. It is also
    // reached after a success, when none of the three messages was asked for.
    void hideSocialInfoPopup();

    // What the buttons call.

    void buyCurrentItem() { characterCustomization->buyCurrentItem(); }
    // Like the other forwarders, this does not ask whether its button is visible or still moving,
    // so each press that arrives reaches the shop.
    void changeItemPrevious() { characterCustomization->changeItemPrevious(); }
    void changeItemNext() { characterCustomization->changeItemNext(); }
    void radioButtonChooseCharacter() { characterCustomization->radioButtonChooseCharacter(); }
    void radioButtonChooseCollar() { characterCustomization->radioButtonChooseCollar(); }
    void radioButtonChooseHat() { characterCustomization->radioButtonChooseHat(); }
    void radioButtonChooseGlasses() { characterCustomization->radioButtonChooseGlasses(); }
    void radioButtonChooseShoes() { characterCustomization->radioButtonChooseShoes(); }
    // A toggle: the first press enters photo mode and the next one leaves it. The flag lives in
    // the shop, not here.
    void photoTouched() { characterCustomization->photoTouched(); }
    void takeEverythingOff() { characterCustomization->takeEverythingOff(); }
    void facebookShare() { characterCustomization->facebookShare(); }
    void closeSocialPopup() { characterCustomization->closeSocialPopup(); }
    void play() { characterCustomization->play(); }
    void backToMenu() { characterCustomization->backToMenu(); }
    void BuyCatYesPressed() { characterCustomization->BuyCatYesPressed(); }
    void BuyCatNoPressed() { characterCustomization->BuyCatNoPressed(); }
    void CatModelPressed() { characterCustomization->CatModelPressed(); }
    void takePhoto() { characterCustomization->takePhoto(); }
    void chooseGameModeSinglePlayerPressed() { characterCustomization->chooseGameModeSinglePlayerPressed(); }
    void chooseGameModeMultiplayerPressed() { characterCustomization->chooseGameModeMultiplayerPressed(); }

private:
    void onCreate() override;

    void showBrowsing(bool show);
    void hideShortfall();

    GUIElements elements;
    Ref<SocialPopupController> socialPopup;
    Ref<CharacterCustomization> characterCustomization;
    Ref<RewardPopup> rewardPopup;
    Ref<PanelAnimationInfo> WouldYouLikeToBuyPanelAnimation;
    Ref<Object> buyConfirmationText;
    Ref<Object> descriptionCharacter;
    Ref<Object> descriptionItem;
};

}  // namespace qm
