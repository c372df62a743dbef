/*
 * Fills in one row of the results with texts and switches its icons on or off. The row keeps no
 * data besides its widgets, so what was set last is what shows.
 */
#include "multiplayer/round/summary_entry_controller.h"

#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace qm {

void SummaryEntryController::describe(Type<SummaryEntryController>& type) {
    using Self = SummaryEntryController;
    type.field("playerName", &Self::playerName)
        .field("playerPoints", &Self::playerPoints)
        .field("rewardValue", &Self::rewardValue)
        .field("gemRewardSprite", &Self::gemRewardSprite)
        .field("goldRewardSprite", &Self::goldRewardSprite)
        .field("crown", &Self::crown);
}

void SummaryEntryController::setPlayerData(const std::string& namePlace, const std::string& points) {
    playerName->setText(namePlace);
    playerPoints->setText(": " + points);
}

void SummaryEntryController::setReward(int value, bool goldReward) {
    // Both icons are set each time, so that exactly one is on whatever the row showed before. A
    // value of 25 reads "+25".
    goldRewardSprite->setEnabled(goldReward);
    gemRewardSprite->setEnabled(!goldReward);
    rewardValue->setText("+" + std::to_string(value));
}

void SummaryEntryController::markAsActualPlayer() {
    playerName->setGradient(true);
}

void SummaryEntryController::showCrown(bool show) {
    crown->setEnabled(show);
}

}  // namespace qm
