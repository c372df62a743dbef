/*
 * Keeps the icons that announce a daily bonus up to date by checking at intervals, since the
 * server's answer can arrive at any time after the scene starts. One component switches all its
 * marks together; the other also picks the level that will hold the present and hands it to
 * `DailyBonusController`, where the spawner looks it up.
 */
#include "economy/daily_bonus/daily_bonus_marks.h"

#include "economy/daily_bonus/daily_bonus_controller.h"
#include "multiplayer/rooms/matchmaking.h"
#include "platform/scene/type.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

constexpr double FIRST_CHECK_DELAY = 0.1;

}  // namespace

void DailyBonusMark::describe(Type<DailyBonusMark>& type) {
    type.field("dailyBonusMarks", &DailyBonusMark::dailyBonusMarks);
}

void DailyBonusMark::onStart() {
    invokeRepeating(&DailyBonusMark::checkConditions, FIRST_CHECK_DELAY, CHECK_CONDITIONS_REPEAT_RATE);
}

void DailyBonusMark::checkConditions() {
    const bool shown = !PrefsKeysMain::getFirstLaunch() && DailyBonusController::DailyBonusReady();
    for (const Ref<Object>& mark : dailyBonusMarks) mark->setActive(shown);
}

void DailyBonusLevelMark::DailyBonusLevelData::describe(Record<DailyBonusLevelData>& record) {
    record.field("level", &DailyBonusLevelData::level).field("markIcon", &DailyBonusLevelData::markIcon);
}

void DailyBonusLevelMark::describe(Type<DailyBonusLevelMark>& type) {
    type.field("levels", &DailyBonusLevelMark::levels);
}

void DailyBonusLevelMark::onStart() {
    invokeRepeating(&DailyBonusLevelMark::checkConditions, FIRST_CHECK_DELAY, CHECK_CONDITIONS_REPEAT_RATE);
}

void DailyBonusLevelMark::checkConditions() {
    if (PrefsKeysMain::getFirstLaunch()) return mark({});
    // Once a level is chosen, later checks must leave it alone, or each would draw another random
    // one and the icon would wander.
    if (levelMarked) return;
    levelMarked = DailyBonusController::DailyBonusReady();
    // Until a bonus is ready, an empty level is passed on, which clears any earlier mark.
    const LevelParams level = levelMarked ? Matchmaking::getRandomLevel() : LevelParams();
    DailyBonusController::setRewardInLevel(level);
    mark(level);
}

void DailyBonusLevelMark::mark(const LevelParams& level) {
    // Switches icons off as well as on, so the previous mark needs no separate clearing.
    for (const DailyBonusLevelData& each : levels) each.markIcon->setActive(each.level == level);
}

}  // namespace qm
