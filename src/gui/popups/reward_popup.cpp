/*
 * Shows the reward panel with its amount and either the gold or the gems object, and hides it
 * again; the config switch guards only the showing.
 */
#include "gui/popups/reward_popup.h"

#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "state/config_data.h"

namespace qm {

void RewardPopup::describe(Type<RewardPopup>& type) {
    type.field("panelAnimation", &RewardPopup::panelAnimation)
        .field("RewardValue", &RewardPopup::RewardValue)
        .field("GoldObject", &RewardPopup::GoldObject)
        .field("GemsObject", &RewardPopup::GemsObject);
    type.method("closeRewardPanel", &RewardPopup::closeRewardPanel);
}

void RewardPopup::showReward(bool inGold, int value) {
    if (!ConfigData::FACEBOOK_REWARD_ENABLED) return;
    rewardInGold = inGold;
    rewardValue = value;
    // The two flags are opposites, so exactly one of the objects is switched on and nothing is
    // left from an earlier reward.
    GoldObject->setActive(rewardInGold);
    GemsObject->setActive(!rewardInGold);
    RewardValue->setText(std::to_string(rewardValue));
    panelAnimation->Animate(true, false);
}

void RewardPopup::closeRewardPanel() {
    panelAnimation->Animate(false, false);
}

}  // namespace qm
