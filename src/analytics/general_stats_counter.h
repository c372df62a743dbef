#pragma once

#include "platform/scene/component.h"
#include "state/prefs_keys_main.h"

namespace qm {

/// Counts the player's lifetime statistics, reports scene loads and notices the play-time milestones.
class GeneralStatsCounter : public Component {
public:
    static Ref<GeneralStatsCounter> Instance();

    /// Starts the clock of the active time. The launch itself is counted by MainPrefsInitializer.
    void StartStatsCounter();
    /// Whether scene loads are reported as well as counted.
    void enableAnalytics(bool enable) { enabledAnalytics = enable; }

    void addLaunchCount(int cnt);
    void addTotalScenesLoaded(int cnt);
    void addLoadedLevelCount(int cnt);
    void addTotalAppActivations(int cnt);
    void addTotalPointsFreePlay(int cnt);
    void addTotalPointsTimeChallenge(int cnt);
    void addTotalPointsMultiplayer(int cnt);
    void addTimeChallengesStarted(int cnt);
    void addTimeChallengesFinished(int cnt);
    void addTotalTimeActive(float timeToAdd);
    /// In multiplayer, also adds to the time played there.
    void addTotalTimePlayed(float timeToAdd);
    void addTotalGoldCollected(int cnt, PrefsKeysMain::ResourcesSource source);
    void addTotalGemsCollected(int cnt, PrefsKeysMain::ResourcesSource source);
    void addTotalGoldSpent(int cnt, PrefsKeysMain::PurchaseCategory category);
    void addTotalGemsSpent(int cnt, PrefsKeysMain::PurchaseCategory category);

    /// Adds the real time since the clock was started, and starts it again.
    void saveTimeActive();
    /// Reports, in order, every milestone passed since the last one reported.
    void checkAndSendTimeMilestone();

private:
    void onSceneLoaded() override;
    void onApplicationPause(bool paused) override;
    void onFrame() override;
    void onApplicationQuit() override;
    void reenableSound();

    double timeStarted = 0;
    bool enabledAnalytics = false;
};

}  // namespace qm
