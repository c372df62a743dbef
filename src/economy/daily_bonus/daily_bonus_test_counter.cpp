/*
 * Refreshes an on-screen readout of the bonus state once a second. Starting keeps the object alive
 * through scene changes and schedules the refresh, which reads the controller and the stored date
 * afresh on each run and holds nothing between runs.
 */
#include "economy/daily_bonus/daily_bonus_test_counter.h"

#include "economy/daily_bonus/daily_bonus_controller.h"
#include "platform/core/calendar.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "state/prefs_keys_daily_bonus.h"

namespace qm {

void DailyBonusTestCounter::describe(Type<DailyBonusTestCounter>& type) {
    type.field("label", &DailyBonusTestCounter::label);
}

void DailyBonusTestCounter::onStart() {
    object().keepAcrossScenes();
    invokeRepeating(&DailyBonusTestCounter::refresh, 0, 1);
}

void DailyBonusTestCounter::refresh() {
    // Both times are divided from ticks to seconds, so the last two lines can be compared
    // directly.
    label->setText(fmt::format("Days in row: {}\nNow: {} s\nStored: {} s", DailyBonusController::DaysInRow(),
                               DailyBonusController::nowTicks() / calendar::TICKS_PER_SECOND,
                               PrefsKeysDailyBonus::getDailyBonusLastDate() / calendar::TICKS_PER_SECOND));
    label->setColor(DailyBonusController::DailyBonusReady() ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

}  // namespace qm
