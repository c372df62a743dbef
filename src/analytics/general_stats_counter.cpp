/*
 * Adds play statistics to the stored preferences and reports some of them on the way. One instance
 * lives across scenes and reacts to scene loads, pauses, frames and quitting. Active time is
 * measured from timeStarted, which is set at the start, at each save and on resume, so that time
 * in the background is left out. Pausing is also the moment when time milestones are checked.
 */
#include "analytics/general_stats_counter.h"

#include "analytics/analytics_controller.h"
#include "analytics/time_milestones.h"
#include "flow/game_state.h"
#include "platform/audio/audio.h"
#include "platform/core/enum_names.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/scene/singleton.h"
#include "state/prefs_keys.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {

namespace {

// Time challenge and multiplayer rewards are reported with the source as category and the current
// scene as name. Other sources go under "Partial" with the source as name, and None is not
// reported at all.
void reportReceived(PrefsKeysMain::ResourcesSource source, int gold, int gems) {
    using enum PrefsKeysMain::ResourcesSource;
    const std::string name(enumName(source));
    if (source == TimeChallege || source == Multiplayer) {
        AnalyticsController::reportResourcesReceived(name, runtime().sceneName(), gold, gems);
    } else if (source != None) {
        AnalyticsController::reportResourcesReceived("Partial", name, gold, gems);
    }
}

}  // namespace

Ref<GeneralStatsCounter> GeneralStatsCounter::Instance() {
    if (const auto found = findSingleton<GeneralStatsCounter>()) return found;
    const auto created = findOrCreateSingleton<GeneralStatsCounter>();
    // Needed only on creation; an instance that was found is returned as it is.
    created->object().keepAcrossScenes();
    return created;
}

void GeneralStatsCounter::StartStatsCounter() {
    timeStarted = Time::real();
}

void GeneralStatsCounter::addLaunchCount(int cnt) {
    PrefsKeysMain::addLaunchCnt(cnt);
}

void GeneralStatsCounter::addTotalScenesLoaded(int cnt) {
    PrefsKeysMain::addScenesLoaded(cnt);
}

void GeneralStatsCounter::addLoadedLevelCount(int cnt) {
    PrefsKeysMain::addLevelsLoaded(cnt);
}

void GeneralStatsCounter::addTotalAppActivations(int cnt) {
    PrefsKeysMain::addTotalAppActiveCnt(cnt);
}

void GeneralStatsCounter::addTotalPointsFreePlay(int cnt) {
    PrefsKeys::addTotalPointsFreePlay(cnt);
}

void GeneralStatsCounter::addTotalPointsTimeChallenge(int cnt) {
    PrefsKeys::addTotalPointsTimeChallenge(cnt);
}

void GeneralStatsCounter::addTotalPointsMultiplayer(int cnt) {
    PrefsKeysMultiplayer::addTotalPointsMultiplayer(cnt);
}

void GeneralStatsCounter::addTimeChallengesStarted(int cnt) {
    PrefsKeys::increaseTimeChallengesStarted(cnt);
}

void GeneralStatsCounter::addTimeChallengesFinished(int cnt) {
    PrefsKeys::increaseTimeChallengesFinished(cnt);
}

void GeneralStatsCounter::addTotalTimeActive(float timeToAdd) {
    PrefsKeysMain::addTotalTimeAppActive(timeToAdd);
}

void GeneralStatsCounter::addTotalTimePlayed(float timeToAdd) {
    PrefsKeysMain::addTotalTimePlayed(timeToAdd);
    // Multiplayer time is added to both totals, so it is a share of the total time and not an
    // addition to it.
    if (GameState::MultiplayerMode()) PrefsKeysMultiplayer::addMultiplayerTotalTimePlayed(timeToAdd);
}

void GeneralStatsCounter::addTotalGoldCollected(int cnt, PrefsKeysMain::ResourcesSource source) {
    PrefsKeysMain::addTotalGoldCollected(cnt, source);
    reportReceived(source, cnt, 0);
}

void GeneralStatsCounter::addTotalGemsCollected(int cnt, PrefsKeysMain::ResourcesSource source) {
    PrefsKeysMain::addTotalGemsCollected(cnt, source);
    reportReceived(source, 0, cnt);
}

void GeneralStatsCounter::addTotalGoldSpent(int cnt, PrefsKeysMain::PurchaseCategory category) {
    PrefsKeysMain::addTotalGoldSpent(cnt, category);
}

void GeneralStatsCounter::addTotalGemsSpent(int cnt, PrefsKeysMain::PurchaseCategory category) {
    PrefsKeysMain::addTotalGemsSpent(cnt, category);
}

void GeneralStatsCounter::saveTimeActive() {
    // Adds only the time since the last save: started at 100 and saved at 160 and 175, it adds 60
    // and then 15.
    addTotalTimeActive(static_cast<float>(Time::real() - timeStarted));
    timeStarted = Time::real();
}

void GeneralStatsCounter::checkAndSendTimeMilestone() {
    const int played = floorToInt(PrefsKeysMain::getTotalTimePlayed());
    // Anything stored below -1 counts as -1, which makes 0 the first index. The loop has no step
    // of its own, since the body advances last, and it catches up on several milestones in one go:
    // with 2 stored and two more passed, 3 and 4 are reported. Storing comes before reporting, so
    // a milestone already stored isn't sent again.
    for (int last = std::max(PrefsKeysMain::getTimeMilestone(), -1);
         TimeMilestones::getNextMilestonePassed(last, played);) {
        PrefsKeysMain::setTimeMilestone(++last);
        AnalyticsController::reportTimeMilestone(last);
    }
}

void GeneralStatsCounter::onSceneLoaded() {
    addTotalScenesLoaded(1);
    // Scenes loaded before enableAnalytics are counted above but not reported.
    if (enabledAnalytics) AnalyticsController::reportSceneLaunched(runtime().sceneName());
}

void GeneralStatsCounter::onApplicationPause(bool paused) {
    if (paused) {
        checkAndSendTimeMilestone();
        saveTimeActive();
        return;
    }
    // Restarts the clock, or the time spent in the background would count as active.
    timeStarted = Time::real();
    addTotalAppActivations(1);
    // Twice, since whatever took the game to the background, such as an advert, may mute it again on its way out.
    reenableSound();
    invoke(&GeneralStatsCounter::reenableSound, 3);
}

void GeneralStatsCounter::onFrame() {
    if (input().windowEvents().focused == true) reenableSound();
}

void GeneralStatsCounter::onApplicationQuit() {
    // When paused, the time was already saved on pausing; saving again would add the time in the
    // background.
    if (!runtime().applicationPaused()) saveTimeActive();
}

void GeneralStatsCounter::reenableSound() {
    // Overwrites whatever the listener was set to, so a mute made through the listener doesn't
    // last.
    audio().setListenerPaused(false);
    audio().setListenerVolume(1);
}

}  // namespace qm
