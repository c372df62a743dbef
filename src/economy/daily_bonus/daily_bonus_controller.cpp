/*
 * Decides from the server's time which day of the row it is, whether its bonus can still be had,
 * and what it pays. `getTime` asks the server, `onSuccessTime` keeps the answer, and
 * `checkConditions` compares it with the stored start of the day and may move the row on.
 * `collectReward` pays out and marks the day as collected, which is what lets the next day
 * continue the row.
 */
#include "economy/daily_bonus/daily_bonus_controller.h"

#include <nlohmann/json.hpp>

#include "backend/brain_cloud_json_helper.h"
#include "economy/daily_bonus/daily_bonus_collectible.h"
#include "economy/daily_bonus/daily_bonus_config.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "flow/play/gameflow_controller.h"
#include "gui/overlay/info_feedback.h"
#include "platform/cloud/cloud.h"
#include "platform/core/calendar.h"
#include "platform/core/log.h"
#include "state/prefs_keys_daily_bonus.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

using Stored = PrefsKeysDailyBonus;

constexpr std::int64_t DAY = 24 * 60 * 60 * calendar::TICKS_PER_SECOND;
// The days from the start of year 1 to the start of 1970, which shifts the server's time onto a
// calendar that begins in year 1.
constexpr std::int64_t START_OF_1970 = 719'162 * DAY;
/// The end of the year 9999, in milliseconds. Much later ones would overflow as ticks.
constexpr std::int64_t LATEST_TIME = 253'402'300'800'000;

// Date, day and collected flag change together, because the day check reads them as one state.
void startDay(int day, std::int64_t ticks) {
    Stored::setDailyBonusLastDate(ticks);
    Stored::setDailyBonusDayInRow(day);
    Stored::setDailyBonusCollected(false);
}

// Clamped so that a stored number outside the row still gives a valid day.
int storedDay() {
    return std::clamp(Stored::getDailyBonusDaysInRow(1), 1, DailyBonusController::DAYS);
}

}  // namespace

void DailyBonusController::getTime() {
    const auto onTime = [](const std::string& message) {
        onSuccessTime(message);
        checkConditions();
    };
    cloud().readServerTime({onTime, onFailureTime});
}

void DailyBonusController::onSuccessTime(const std::string& message) {
    const auto told = readMember<std::int64_t>(memberOf(parseJson(message), JSON_DATA), JSON_SERVER_TIME);
    // An unusable answer changes nothing, so an earlier valid time stays in use and the check that
    // follows works with that.
    if (!told || *told <= 0 || *told > LATEST_TIME) return;
    time = *told;
    realTimeOnLastServerTime = qm::Time::real();
    timeHasBeenRead = true;
}

void DailyBonusController::onFailureTime(int code1, int code2, const std::string& message) {
    logWarning("DailyBonusController, getTime(), FAILURE {:.300} {} {}", message, code1, code2);
    timeHasBeenRead = false;
}

// Adds the real time passed since the answer. If the server said 1000 ms and 2.5 seconds have gone
// by, the result lies 3.5 seconds after the start of 1970.
std::int64_t DailyBonusController::nowTicks() {
    const double since = qm::Time::real() - realTimeOnLastServerTime;
    return START_OF_1970 + time * (calendar::TICKS_PER_SECOND / 1000) +
           std::llround(since * calendar::TICKS_PER_SECOND);
}

void DailyBonusController::checkConditions() {
    // Without a valid time, or with the bonus disabled, the previous result stands.
    if (!timeHasBeenRead || !DailyBonusConfig::DAILY_BONUS_ENABLED) return;
    rewardAvailable = checkConditions(nowTicks());
    daysInRow = rewardAvailable ? storedDay() : 0;
    logInfo("Days in row: {}", daysInRow);
}

bool DailyBonusController::checkConditions(std::int64_t ticks) {
    const std::int64_t dayStart = Stored::getDailyBonusLastDate();
    if (dayStart <= 0) return conditionReset(ticks);
    // A stored start later than the server's time pays nothing and leaves the stored row as it is.
    if (ticks < dayStart) {
        logWarning("DAILY BONUS ERROR - DO NOTHING!");
        return false;
    }
    if (ticks - dayStart < DAY) return !Stored::getDailyBonusCollected();
    // At 47 hours after the stored start the row can still go on; at 48 a whole day was missed and
    // it begins again.
    if (ticks - dayStart >= 2 * DAY) {
        logInfo("DAILY BONUS TWO DAYS LATER - RESET!");
        return conditionReset(ticks);
    }
    if (!Stored::getDailyBonusCollected()) {
        logInfo("PREVIOUS DAILY BONUS NOT COLLECTED - RESET!");
        return conditionReset(ticks);
    }
    logInfo("DAILY BONUS NEXT DAY!");
    // Moves the start by exactly one day instead of to the present moment, so playing late does
    // not shift later days. A day begun at 10:00 and followed at 15:00 the next day is again
    // stored as 10:00. Day 5 leads to 5 % 5 + 1 = 1.
    startDay(storedDay() % DAYS + 1, dayStart + DAY);
    return true;
}

bool DailyBonusController::conditionReset(std::int64_t currentTimeTicks) {
    startDay(1, currentTimeTicks);
    return true;
}

DailyBonusController::DailyBonusReward DailyBonusController::getRewardForDailyBonus(int day) {
    if (day == DAYS) return {false, DailyBonusConfig::BASE_GEMS_REWARD};
    if (day < 1 || day > DAYS) return {};
    // Computed in 64 bits and clamped, since the configured amounts could overflow an int. With
    // the default settings day 3 pays 250 + 2 * 250 = 750 gold.
    const std::int64_t gold =
        DailyBonusConfig::BASE_GOLD_REWARD + (day - std::int64_t{1}) * DailyBonusConfig::GOLD_PER_DAY;
    return {true, static_cast<int>(std::clamp<std::int64_t>(gold, 0, std::numeric_limits<int>::max()))};
}

void DailyBonusController::dailyRewardEntered() {
    // Online the bonus opens as an overlay; otherwise the scene must contain a
    // `GameflowController`.
    if (GameState::MultiplayerMode()) return InfoFeedback::Instance()->showDailyBonus(daysInRow);
    Object::findFirst<GameflowController>()->showDailyReward();
}

void DailyBonusController::collectReward() {
    // Read before `resetDailyReward` sets the day to 0, for which the reward would be nothing.
    const auto [isGold, value] = getRewardForDailyBonus(daysInRow);
    const int gold = isGold ? value : 0;
    const int gems = isGold ? 0 : std::max(value, 0);
    PrefsKeysMain::addGoldPositive(gold);
    PrefsKeysMain::addGemsPositive(gems);
    // The stored balance has already grown, so a wallet that is present only has to catch up and
    // must not store the amounts again.
    if (const Ref<GameplayResources> wallet = GameplayResources::Instance())
        wallet->addResourcesWithoutPrefs(gold, gems);

    resetDailyReward();
    // Stored so that further checks on the same day offer nothing and the next day carries the row
    // on.
    Stored::setDailyBonusCollected(true);
    if (const auto level = Object::findFirst<GameflowController>()) level->resumeGame();
    if (const auto collectible = Object::findFirst<DailyBonusCollectible>()) collectible->object().destroy();
}

void DailyBonusController::resetDailyReward() {
    logInfo("Reset Daily Reward");
    rewardAvailable = false;
    daysInRow = 0;
    rewardInLevel = {};
}

void DailyBonusController::deleteDailyRewardPrefs() {
    logInfo("Deleted Daily Reward Prefs");
    daysInRow = 0;
    Stored::deletePrefs();
}

}  // namespace qm
