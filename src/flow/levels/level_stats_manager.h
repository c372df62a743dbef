#pragma once

#include "flow/levels/level_data.h"
#include "platform/scene/component.h"

namespace qm {

/// Counts the visits, the play time and the challenges of the level whose scene it is in.
class LevelStatsManager : public Component {
public:
    static void describe(Type<LevelStatsManager>& type);
    /// Never empty.
    static Ref<LevelStatsManager> Instance();

    /// Counts this visit, and starts counting time.
    void startLevelStats();
    void startCountingTime();
    void stopCountingTimeAndSave();
    void increaseTimeChallengesStarted();
    void increaseTimeChallengesFinished();
    void checkTimeMilestones();
    /// There is nothing to load: the catalogue holds the progress.
    void LoadLevelStats() {}

    LevelParams getActiveLevel() const { return level; }
    LevelPrefs& getActiveLevelPrefs() const { return activeLevelData().levelPrefs; }

private:
    void onCreate() override;
    void onApplicationPause(bool paused) override;

    LevelData& activeLevelData() const;
    void increase(int LevelPrefs::*counter, PrefsKeys::LevelKey key);

    LevelParams level;  // stays this scene's while the catalogue already points at the next one
    float regularTimeMilestoneCheck = 15;
    double timeStarted = 0;
    bool countingTime = false;
};

}  // namespace qm
