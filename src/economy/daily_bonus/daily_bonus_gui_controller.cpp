/*
 * Shows the row of days and pays the bonus once the player collects it. `showDay` paints the panel
 * for the current day; `Collect` hides the button and starts `hidePopup`, which ticks the day off,
 * waits, has `DailyBonusController` pay, and closes the panel. While that routine runs, `showDay`
 * does nothing, so the panel is not repainted under it.
 */
#include "economy/daily_bonus/daily_bonus_gui_controller.h"

#include "economy/daily_bonus/daily_bonus_controller.h"
#include "economy/wallet/currency.h"
#include "gui/localization/string_keys.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"

namespace qm {
namespace {

constexpr int DAYS = DailyBonusController::DAYS;
constexpr float SECONDS_TO_ADMIRE = 2;

// Averages the three channels and leaves alpha alone: (0.9, 0.6, 0.3) becomes 0.6 in each.
Color greyOf(Color color) {
    color.r = color.g = color.b = (color.r + color.g + color.b) / 3;
    return color;
}

}  // namespace

void DailyBonusGUIController::describe(Type<DailyBonusGUIController>& type) {
    using Self = DailyBonusGUIController;
    type.field("dailyBonusPanel", &Self::dailyBonusPanel)
        .field("daysAnimation", &Self::daysAnimation)
        .field("dayTicksAnimation", &Self::dayTicksAnimation)
        .field("collectButton", &Self::collectButton)
        .field("dayRewardValue", &Self::dayRewardValue)
        .field("title", &Self::title)
        .field("info", &Self::info)
        .field("dayNumber", &Self::dayNumber)
        .field("buttonLabel", &Self::buttonLabel)
        .method("Collect", &Self::Collect);
}

// The loops below index all four lists up to `DAYS`, so a shorter one would be read past its end.
void DailyBonusGUIController::validate() const {
    for (const std::size_t count :
         {daysAnimation.size(), dayTicksAnimation.size(), dayRewardValue.size(), dayNumber.size()}) {
        if (count != DAYS) throw std::runtime_error("each list needs one entry for every day of the row");
    }
}

void DailyBonusGUIController::onCreate() {
    for (int index = 0; index < DAYS; ++index) {
        defaultColors.push_back(dayRewardValue[index]->color());
        dayNumber[index]->setText(fmt::format("{} {}", localize(StringKeys::DAILY_REWARD_DAY), index + 1));
    }
    title->setText(localize(StringKeys::DAILY_REWARD_DAILY_REWARD) + '!');
    info->setText(localize(StringKeys::DAILY_REWARD_COME_BACK_TOMMOROW) + '!');
    buttonLabel->setText(localize(StringKeys::DAILY_REWARD_COLLECT) + '!');
}

void DailyBonusGUIController::showDay(int shownDay) {
    if (isRoutineRunning(collecting)) return;  // online, the dog can touch the present again meanwhile
    day = shownDay;
    dailyBonusPanel->Animate(true, false);
    collectButton->Animate(true, false);
    for (int index = 0; index < DAYS; ++index) {
        const bool reached = index < day;
        dayRewardValue[index]->setText(
            fmt::format("+{}", DailyBonusController::getRewardForDailyBonus(index + 1).value));
        dayRewardValue[index]->setColor(reached ? defaultColors[index] : greyOf(defaultColors[index]));
        daysAnimation[index]->Animate(reached, false);
        // Only days before the current one are ticked. On day 3 the first three entries are lit,
        // but just the first two have ticks; the third gets its own in `hidePopup`.
        dayTicksAnimation[index]->Animate(index + 1 < day, false);
    }
}

void DailyBonusGUIController::Collect() {
    // Also keeps a second press from starting a second payout.
    if (!collectButton->isVissible) return;  // it can still be hit while it shrinks
    // The last day pays gems, matching `getRewardForDailyBonus`.
    playCurrencySound(day >= DAYS ? Currency::Gems : Currency::Gold, object().position());
    collectButton->Animate(false, false);
    collecting = startRoutine(hidePopup(SECONDS_TO_ADMIRE));
}

Routine DailyBonusGUIController::hidePopup(float time) {
    // `day` is 0 until `showDay` has run, and would then index before the list.
    if (day > 0 && day <= DAYS) dayTicksAnimation[day - 1]->Animate(true, false);
    // Counts real time, so the wait does not depend on the game's clock; play is resumed only by
    // `collectReward` below.
    co_await realSeconds(time);
    // Paid after the wait, so if the routine is stopped before this point the bonus remains
    // uncollected.
    DailyBonusController::collectReward();
    for (int index = 0; index < DAYS; ++index) {
        daysAnimation[index]->Animate(false, false);
        dayTicksAnimation[index]->Animate(false, false);
    }
    dailyBonusPanel->Animate(false, false);
}

}  // namespace qm
