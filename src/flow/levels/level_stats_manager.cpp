/*
 * Keeps the play statistics of one level, in the catalogue's progress record and in the stored
 * preferences together. `startLevelStats` reloads the stored progress, records the visit and opens
 * a time span; `stopCountingTimeAndSave` closes the span and adds it to the totals. Pausing the
 * application also closes the span, and resuming opens a new one. While a span is open, a
 * repeating call checks the time milestones.
 */
#include "flow/levels/level_stats_manager.h"

#include "analytics/analytics_controller.h"
#include "analytics/general_stats_counter.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "platform/core/calendar.h"
#include "platform/scene/singleton.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {

using LevelKey = PrefsKeys::LevelKey;

void LevelStatsManager::describe(Type<LevelStatsManager>& type) {
    type.field("regularTimeMilestoneCheck", &LevelStatsManager::regularTimeMilestoneCheck);
}

Ref<LevelStatsManager> LevelStatsManager::Instance() {
    return findOrCreateSingleton<LevelStatsManager>();
}

void LevelStatsManager::onCreate() {
    if (const Ref<Levels> levels = Levels::Instance()) level = levels->getActiveLevel();
}

// The span is closed on pause, so time in the background is not counted as play. A resume within
// the first half second of game time is ignored.
void LevelStatsManager::onApplicationPause(bool paused) {
    if (paused) {
        stopCountingTimeAndSave();
    } else if (Time::now() > 0.5) {
        startCountingTime();
    }
}

LevelData& LevelStatsManager::activeLevelData() const {
    return Levels::Instance()->getLevelData(level);
}

void LevelStatsManager::startLevelStats() {
    // The reload replaces the whole progress record, so it must come before the changes below, or
    // they would be overwritten in memory.
    Levels::Instance()->loadActiveLevelData();
    level = Levels::Instance()->getActiveLevel();

    LevelPrefs& progress = getActiveLevelPrefs();
    progress.played = true;
    PrefsKeys::setLevelKeyBool(level, LevelKey::Played, true);
    progress.lastPlayedTime = calendar::localTicks() / calendar::TICKS_PER_SECOND;
    PrefsKeys::setLevelKeyString(level, LevelKey::LastPlayedTime, std::to_string(progress.lastPlayedTime));
    increase(&LevelPrefs::timesPlayed, LevelKey::TotalPlayedCnt);
    startCountingTime();

    AnalyticsController::reportLevelLaunched(level.makeString(), 1);
    GeneralStatsCounter::Instance()->addLoadedLevelCount(1);
    if (GameState::MultiplayerMode()) PrefsKeysMultiplayer::addMultiplayerGamesStarted(1);
}

void LevelStatsManager::startCountingTime() {
    // Without this guard a second call would move `timeStarted` forward and lose the time already
    // counted.
    if (countingTime) return;
    countingTime = true;
    timeStarted = Time::now();
    invokeRepeating(&LevelStatsManager::checkTimeMilestones, regularTimeMilestoneCheck, regularTimeMilestoneCheck);
}

void LevelStatsManager::stopCountingTimeAndSave() {
    // A repeated stop adds nothing, because the flag is cleared by the first one.
    if (!countingTime) return;
    countingTime = false;
    cancelInvoke(&LevelStatsManager::checkTimeMilestones);

    // The subtraction is done in double and only the short result is narrowed. Starting at 10 and
    // stopping at 70 adds 60 to both totals.
    const auto span = static_cast<float>(Time::now() - timeStarted);
    LevelPrefs& progress = getActiveLevelPrefs();
    progress.totalTime += span;
    PrefsKeys::setLevelKeyFloat(level, LevelKey::TotalTimePlayed, progress.totalTime);
    GeneralStatsCounter::Instance()->addTotalTimePlayed(span);
}

void LevelStatsManager::increaseTimeChallengesStarted() {
    increase(&LevelPrefs::timeChallengesStarted, LevelKey::TotalTimeChallengeStarted);
}

void LevelStatsManager::increaseTimeChallengesFinished() {
    increase(&LevelPrefs::timeChallengesFinished, LevelKey::TotalTimeChallengeFinished);
}

// The member pointer and the key must name the same statistic, since one selects the value in
// memory and the other its stored copy. A counter at the largest int stays there.
void LevelStatsManager::increase(int LevelPrefs::*counter, LevelKey key) {
    int& count = getActiveLevelPrefs().*counter;
    count = saturatingAdd(count, 1);
    PrefsKeys::setLevelKeyInt(level, key, count);
}

void LevelStatsManager::checkTimeMilestones() {
    GeneralStatsCounter::Instance()->checkAndSendTimeMilestone();
}

}  // namespace qm
