#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class Label;
class PanelAnimationInfo;
class Sprite;

/// Tells the player how a post turned out.
class SocialPopupController : public Component {
public:
    static void describe(Type<SocialPopupController>& type);

    /// A reward above 0 takes the text's place, and yes and no take that of the OK button.
    void showPopup(const std::string& text, bool showYesNoButtons, bool showOkButton, int reward, bool rewardInGold);
    void hidePopup();

private:
    Ref<PanelAnimationInfo> SocialInfoPopupAnimation;
    Ref<PanelAnimationInfo> YesButtonAnimation, NoButtonAnimation, OkButtonAnimation, CloseButtonAnimation;
    Ref<Label> PopupText, PopupTextCongratulations, PopupTextEarned, PopupTextRewardValue;
    Ref<Sprite> GemSprite, GoldSprite;
};

}  // namespace qm
