/*
 * Shows the shop's state on screen by switching panels, labels, sprites and touch areas; whether
 * something may be bought or played is decided in CharacterCustomization. The describe() functions
 * register the widgets and the press handlers by name, and onCreate() then finds the two texts of
 * the purchase question, which must happen before CharacterRadioButtonActive() is called. Balances
 * are read from the prefs at each refresh, so code that changes them has to call
 * refreshForceUpdateResources() afterwards. The shortfall notice goes away on a timer, or sooner
 * when another name is put on show.
 */
#include "economy/customization/character_customization_gui.h"

#include "gui/localization/string_keys.h"
#include "gui/popups/reward_popup.h"
#include "platform/audio/audio.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "promotion/social/social_popup_controller.h"

namespace qm {

// Counted from the latest refusal, since showShortfall() restarts the wait.
constexpr double SHORTFALL_SECONDS = 2.5;

// The methods below dereference these refs without testing them, so the widgets they use must be
// in place before the first call.
void CharacterCustomizationGUI::GUIElements::describe(Record<GUIElements>& record) {
    record.field("PlayLabel", &GUIElements::PlayLabel)
        .field("playButtonAnimation", &GUIElements::playButtonAnimation)
        .field("DisplayName", &GUIElements::DisplayName)
        .field("buyButtonAnimation", &GUIElements::buyButtonAnimation)
        .field("radioButtonsAnimation", &GUIElements::radioButtonsAnimation)
        .field("takeEverythingOffAnimation", &GUIElements::takeEverythingOffAnimation)
        .field("arrowsNNameAnimation", &GUIElements::arrowsNNameAnimation)
        .field("photoButtonAnimation", &GUIElements::photoButtonAnimation)
        .field("shareFacebookAnimation", &GUIElements::shareFacebookAnimation)
        .field("loadingPanelAnimation", &GUIElements::loadingPanelAnimation)
        .field("characterStatsPanelAnimation", &GUIElements::characterStatsPanelAnimation)
        .field("BuyLabel", &GUIElements::BuyLabel)
        .field("GoldSprite", &GUIElements::GoldSprite)
        .field("GemSprite", &GUIElements::GemSprite)
        .field("RightArrowSprite", &GUIElements::RightArrowSprite)
        .field("LeftArrowSprite", &GUIElements::LeftArrowSprite)
        .field("buyButtonPulse", &GUIElements::buyButtonPulse)
        .field("forceBuyTipAnimation", &GUIElements::forceBuyTipAnimation)
        .field("forceBuyFakeRadioButtonsAnimation", &GUIElements::forceBuyFakeRadioButtonsAnimation)
        .field("catModelButtonCollider", &GUIElements::catModelButtonCollider)
        .field("chooseGameModePanelAnimation", &GUIElements::chooseGameModePanelAnimation)
        .field("forceUpgradeAddMoneyPanel", &GUIElements::forceUpgradeAddMoneyPanel)
        .field("forceUpgradeAddMoneyAnimation", &GUIElements::forceUpgradeAddMoneyAnimation)
        .field("goldResources", &GUIElements::goldResources)
        .field("gemsResources", &GUIElements::gemsResources)
        .field("addedGoldLabel", &GUIElements::addedGoldLabel)
        .field("fakeShopPanelAnimation", &GUIElements::fakeShopPanelAnimation)
        .field("shortfallAnimation", &GUIElements::shortfallAnimation)
        .field("shortfallLabel", &GUIElements::shortfallLabel);
}

// What is registered is the string, so renaming a member in C++ leaves its registered name as it
// was. descriptionItem and descriptionCharacter are not registered; onCreate() looks them up.
void CharacterCustomizationGUI::describe(Type<CharacterCustomizationGUI>& type) {
    using Self = CharacterCustomizationGUI;
    type.field("elements", &Self::elements)
        .field("socialPopup", &Self::socialPopup)
        .field("characterCustomization", &Self::characterCustomization)
        .field("rewardPopup", &Self::rewardPopup)
        .field("WouldYouLikeToBuyPanelAnimation", &Self::WouldYouLikeToBuyPanelAnimation)
        .field("buyConfirmationText", &Self::buyConfirmationText)
        .method("buyCurrentItem", &Self::buyCurrentItem)
        .method("changeItemPrevious", &Self::changeItemPrevious)
        .method("changeItemNext", &Self::changeItemNext)
        .method("radioButtonChooseCharacter", &Self::radioButtonChooseCharacter)
        .method("radioButtonChooseCollar", &Self::radioButtonChooseCollar)
        .method("radioButtonChooseHat", &Self::radioButtonChooseHat)
        .method("radioButtonChooseGlasses", &Self::radioButtonChooseGlasses)
        .method("radioButtonChooseShoes", &Self::radioButtonChooseShoes)
        .method("photoTouched", &Self::photoTouched)
        .method("takeEverythingOff", &Self::takeEverythingOff)
        .method("facebookShare", &Self::facebookShare)
        .method("closeSocialPopup", &Self::closeSocialPopup)
        .method("play", &Self::play)
        .method("backToMenu", &Self::backToMenu)
        .method("BuyCatYesPressed", &Self::BuyCatYesPressed)
        .method("BuyCatNoPressed", &Self::BuyCatNoPressed)
        .method("CatModelPressed", &Self::CatModelPressed)
        .method("takePhoto", &Self::takePhoto)
        .method("chooseGameModeSinglePlayerPressed", &Self::chooseGameModeSinglePlayerPressed)
        .method("chooseGameModeMultiplayerPressed", &Self::chooseGameModeMultiplayerPressed)
        .method("closeForceUpgradeAddMoney", &Self::closeForceUpgradeAddMoney);
}

void CharacterCustomizationGUI::onCreate() {
    // Any child not called "DescriptionItem" is taken for the character text, and the last one
    // wins. A third child under buyConfirmationText could therefore displace the right one.
    for (const Ref<Object>& child : buyConfirmationText->children()) {
        (child->name() == "DescriptionItem" ? descriptionItem : descriptionCharacter) = child;
    }
    // Matches chooseCharacter, which starts out true. It needs both refs from the loop above.
    CharacterRadioButtonActive(true);
    refreshForceUpdateResources();
}

void CharacterCustomizationGUI::showPlay(bool show) {
    // The touch area sits on the label's parent. It is switched at once, without waiting for the
    // animation, so a button on its way out takes no more presses.
    elements.PlayLabel->object().parent()->get<HitArea>()->setEnabled(show);
    elements.playButtonAnimation->Animate(show, false);
}

void CharacterCustomizationGUI::changePlayLabelText(const std::string& text) {
    elements.PlayLabel->setText(text);
}

// A new name means something else is on show, and a notice about the previous item's price would
// no longer fit. The timer may still fire later, which merely hides the notice again.
void CharacterCustomizationGUI::changeDisplayName(const std::string& name) {
    elements.DisplayName->setText(name);
    hideShortfall();
}

// Exactly one of the two sprites is on, and false means gems. With true and 250 the gold sprite
// stands beside "250".
void CharacterCustomizationGUI::setPrice(bool gold, int value) {
    elements.GoldSprite->setEnabled(gold);
    elements.GemSprite->setEnabled(!gold);
    elements.BuyLabel->setText(std::to_string(value));
}

// The number is the part that is lacking, not the price: 180 for a price of 300 and a balance of
// 120. It is joined directly to the localized text, so any space between them has to come from the
// translation.
void CharacterCustomizationGUI::showShortfall(bool gold, int missing) {
    elements.shortfallLabel->setText(localize(gold ? "gold still needed" : "gems still needed") +
                                     std::to_string(missing));
    elements.shortfallAnimation->Animate(true, false);
    audio().play(Sound("denied"));
    // Without this, the timer of an earlier refusal would cut the new notice short: refused at 0 s
    // and again at 2 s, it would vanish at 2.5 s instead of 4.5 s.
    cancelInvoke(&CharacterCustomizationGUI::hideShortfall);
    invoke(&CharacterCustomizationGUI::hideShortfall, SHORTFALL_SECONDS);
}

void CharacterCustomizationGUI::hideShortfall() {
    elements.shortfallAnimation->Animate(false, false);
}

void CharacterCustomizationGUI::showLeftArrow(bool show) {
    elements.LeftArrowSprite->setEnabled(show);
}

void CharacterCustomizationGUI::showRightArrow(bool show) {
    elements.RightArrowSprite->setEnabled(show);
}

void CharacterCustomizationGUI::showBuyButtonPulse(bool show) {
    elements.buyButtonPulse->setEnabled(show);
    // The pulse can be stopped at any size, so the button is put back to its normal scale.
    if (!show) elements.buyButtonPulse->object().setLocalScale(Vec3(1));
}

void CharacterCustomizationGUI::showCatButton(bool show) {
    elements.catModelButtonCollider->setEnabled(show);
}

// The purchase question has one text for dogs and one for accessories; switching both here keeps
// exactly one of them active.
void CharacterCustomizationGUI::CharacterRadioButtonActive(bool isActive) {
    descriptionCharacter->setActive(isActive);
    descriptionItem->setActive(!isActive);
}

// These three move together, so photo mode and the forced purchase cannot leave one of them
// behind.
void CharacterCustomizationGUI::showBrowsing(bool show) {
    elements.radioButtonsAnimation->Animate(show, false);
    elements.takeEverythingOffAnimation->Animate(show, false);
    elements.arrowsNNameAnimation->Animate(show, false);
}

// The share button is the opposite of everything else here: it comes with photo mode, while
// browsing, stats and the fake shop go. Passing false brings the browsing controls back whatever
// hid them, forceBuyhideGUI() included.
void CharacterCustomizationGUI::showPhotoMode(bool show) {
    showBrowsing(!show);
    elements.characterStatsPanelAnimation->Animate(!show, false);
    showFakeShop(!show);
    showFacebookShareButton(show);
}

// Leaves the buy and play buttons as they are, since the urged dog still has to be bought.
void CharacterCustomizationGUI::forceBuyhideGUI() {
    showBrowsing(false);
    showFacebookShareButton(false);
}

// requiredGold is only displayed; the gift itself is made by addMoneyForFirstForceBuy(), which
// refreshes the balances again once the gold is added.
void CharacterCustomizationGUI::showForceUpgradeAddMoney(int requiredGold) {
    elements.addedGoldLabel->setText(std::to_string(requiredGold));
    elements.forceUpgradeAddMoneyPanel->Animate(true, false);
    elements.forceUpgradeAddMoneyAnimation->Animate(true, false);
    showFakeShop(true);
    refreshForceUpdateResources();
}

// Closes the panel alone; the fake shop brought in with it stays.
void CharacterCustomizationGUI::closeForceUpgradeAddMoney() {
    elements.forceUpgradeAddMoneyPanel->Animate(false, false);
}

// No copy of the balances is kept here, so the labels stay at the old amounts until this is
// called.
void CharacterCustomizationGUI::refreshForceUpdateResources() {
    elements.goldResources->setText(std::to_string(PrefsKeysMain::getGold()));
    elements.gemsResources->setText(std::to_string(PrefsKeysMain::getGems()));
}

void CharacterCustomizationGUI::showRewardPopup(bool rewardInGold, int rewardValue) {
    rewardPopup->showReward(rewardInGold, rewardValue);
}

void CharacterCustomizationGUI::authorizationFailed() {
    socialPopup->showPopup(localize(StringKeys::AUTHORIZATION_FAILED), true, true, 0, true);
}

// Shows the same text as postFailed(), but with the second and third arguments the other way
// round.
void CharacterCustomizationGUI::postCanceled() {
    socialPopup->showPopup(localize(StringKeys::POST_NOT_SEND), true, false, 0, true);
}

void CharacterCustomizationGUI::postFailed() {
    socialPopup->showPopup(localize(StringKeys::POST_NOT_SEND), false, true, 0, true);
}

void CharacterCustomizationGUI::hideSocialInfoPopup() {
    socialPopup->hidePopup();
}

}  // namespace qm
