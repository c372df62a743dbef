#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class Label;
class Sprite;

/// One row of a round's results.
class SummaryEntryController : public Component {
public:
    static void describe(Type<SummaryEntryController>& type);

    void setPlayerData(const std::string& namePlace, const std::string& points);
    /// In gold, or else in gems.
    void setReward(int value, bool goldReward);
    void markAsActualPlayer();
    void showCrown(bool show);

private:
    Ref<Label> playerName;
    Ref<Label> playerPoints;
    Ref<Label> rewardValue;
    Ref<Sprite> gemRewardSprite;
    Ref<Sprite> goldRewardSprite;
    Ref<Sprite> crown;
};

}  // namespace qm
