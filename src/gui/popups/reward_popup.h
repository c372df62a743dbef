#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Offers a reward for sharing.
class RewardPopup : public Component {
public:
    // TODO(gui): only what the menus call is declared, and does nothing yet.
    void showReward(bool rewardInGold, int rewardValue) {}
    void closeRewardPanel() {}
};

}  // namespace qm
