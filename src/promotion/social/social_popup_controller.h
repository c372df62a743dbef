#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

/// The popup that tells how a post turned out.
class SocialPopupController : public Component {
public:
    // TODO(promotion): only what the menus call is declared, and does nothing yet.
    void showPopup(const std::string& text, bool showYesNoButtons, bool showOkButton, int reward, bool rewardInGold) {}
    void hidePopup() {}
};

}  // namespace qm
