#pragma once

#include "platform/scene/component.h"

namespace qm {

class Label;
class PanelAnimationInfo;

/// The panel of the daily bonus, with the five days of the row. Each list has one entry a day.
class DailyBonusGUIController : public Component {
public:
    static void describe(Type<DailyBonusGUIController>& type);

    void showDay(int shownDay);
    void Collect();

private:
    void onCreate() override;
    void validate() const override;
    Routine hidePopup(float time);

    Ref<PanelAnimationInfo> dailyBonusPanel;
    std::vector<Ref<PanelAnimationInfo>> daysAnimation;
    std::vector<Ref<PanelAnimationInfo>> dayTicksAnimation;
    Ref<PanelAnimationInfo> collectButton;
    std::vector<Ref<Label>> dayRewardValue;
    Ref<Label> title;
    Ref<Label> info;
    std::vector<Ref<Label>> dayNumber;
    Ref<Label> buttonLabel;
    std::vector<Color> defaultColors;
    int day = 0;
    RoutineId collecting{};
};

}  // namespace qm
