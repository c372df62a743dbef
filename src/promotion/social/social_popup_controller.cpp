/*
 * Fills a popup with either a message or a reward, and slides its panel and buttons in or out.
 * showPopup sets each label, sprite and button to shown or hidden, so it can be called again
 * without hidePopup in between and nothing remains from the previous message.
 */
#include "promotion/social/social_popup_controller.h"

#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace qm {

void SocialPopupController::describe(Type<SocialPopupController>& type) {
    using Self = SocialPopupController;
    type.field("SocialInfoPopupAnimation", &Self::SocialInfoPopupAnimation)
        .field("YesButtonAnimation", &Self::YesButtonAnimation)
        .field("NoButtonAnimation", &Self::NoButtonAnimation)
        .field("OkButtonAnimation", &Self::OkButtonAnimation)
        .field("CloseButtonAnimation", &Self::CloseButtonAnimation)
        .field("PopupText", &Self::PopupText)
        .field("PopupTextCongratulations", &Self::PopupTextCongratulations)
        .field("PopupTextEarned", &Self::PopupTextEarned)
        .field("PopupTextRewardValue", &Self::PopupTextRewardValue)
        .field("GemSprite", &Self::GemSprite)
        .field("GoldSprite", &Self::GoldSprite);
    type.method("hidePopup", &Self::hidePopup);
}

void SocialPopupController::showPopup(const std::string& text, bool showYesNoButtons, bool showOkButton, int reward,
                                      bool rewardInGold) {
    // A reward of 500 in gold hides the text and shows the three reward labels with the gold
    // sprite. A reward of 0 or less shows the text alone, and neither sprite.
    const bool rewarded = reward > 0;
    PopupText->setText(text);
    PopupText->setEnabled(!rewarded);
    PopupTextRewardValue->setText(std::to_string(reward));
    for (const auto& label : {PopupTextCongratulations, PopupTextEarned, PopupTextRewardValue}) {
        label->setEnabled(rewarded);
    }
    GoldSprite->setEnabled(rewarded && rewardInGold);
    GemSprite->setEnabled(rewarded && !rewardInGold);

    SocialInfoPopupAnimation->Animate(true, false);
    YesButtonAnimation->Animate(showYesNoButtons, false);
    NoButtonAnimation->Animate(showYesNoButtons, false);
    // OK appears only when yes and no do not, even if both were asked for.
    OkButtonAnimation->Animate(showOkButton && !showYesNoButtons, false);
    CloseButtonAnimation->Animate(true, false);
}

void SocialPopupController::hidePopup() {
    // All five are sent out, whichever of them the last showPopup brought in.
    for (const auto& panel :
         {SocialInfoPopupAnimation, YesButtonAnimation, NoButtonAnimation, OkButtonAnimation, CloseButtonAnimation}) {
        panel->Animate(false, false);
    }
}

}  // namespace qm
