#pragma once

#include "platform/scene/component.h"

namespace qm {

class Label;
class PanelAnimationInfo;

/// Announces the gold or gems that sharing would bring.
class RewardPopup : public Component {
public:
    static void describe(Type<RewardPopup>& type);

    /// Does nothing unless `ConfigData::FACEBOOK_REWARD_ENABLED` is on.
    void showReward(bool inGold, int value);
    void closeRewardPanel();

private:
    Ref<PanelAnimationInfo> panelAnimation;
    Ref<Label> RewardValue;
    Ref<Object> GoldObject;
    Ref<Object> GemsObject;
    int rewardValue = 0;
    bool rewardInGold = true;
};

}  // namespace qm
