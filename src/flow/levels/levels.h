#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "flow/levels/level_data.h"
#include "platform/scene/component.h"

namespace qm {

/// What opens a locked level: a score or stars in another one.
struct LevelUnlockRequirments {
    LevelParams level;
    int points = 0;
    int stars = 0;
};

/// The catalogue of levels with their progress, and the way into any of them. It lives for the whole run.
class Levels : public Component {
public:
    static void describe(Type<Levels>& type);
    /// Empty until a start-up scene has supplied the object "Levels".
    static Ref<Levels> Instance();

    // Lookups. For a level that is not in the catalogue they answer -1, nothing, or a blank record.

    int getLevelIndex(const LevelParams& levelParams) const;
    LevelData& getLevelData(const LevelParams& level);
    LevelPrefs& getLevelPrefs(const LevelParams& level) { return getLevelData(level).levelPrefs; }
    std::optional<LevelParams> getLevelByString(std::string_view levelParamsString) const;
    /// "error" on a miss.
    std::string getLevelScene(const LevelParams& levelParams) const;

    LevelData& getActiveLevelData() { return dataAt(activeLevelIndex); }
    /// House_1_0 when there is none.
    LevelParams getActiveLevel() const;
    std::string getSelectedLevelScene() { return getActiveLevelData().sceneName; }

    // Entering and leaving.

    /// Makes it the active level and loads its scene. A level that is not in the catalogue is refused.
    void loadLevel(LevelParams levelParams, bool useLoadingScene, bool timeChallengeOn);
    /// Remembers the active level as the one that the player comes from.
    void unloadLevel();
    void actualLoadSelectedLevel();
    void actualLoadLevel(const LevelParams& levelParams);

    // Stored progress.

    void loadLevelData(int levelIndex);
    void loadLevelData(const LevelParams& levelParams) { loadLevelData(getLevelIndex(levelParams)); }
    void loadActiveLevelData() { loadLevelData(activeLevelIndex); }
    /// Reads every level, and makes the stored selection the active one.
    void loadDataFromPrefs();
    void loadDataFromPrefs(const LevelParams& level);
    void saveLevelDataToPrefs(const LevelParams& level) const;
    void saveLevelsDataToPrefs() const;

    /// A challenge was finished there since the last new star, and the first star, or any star, is still missing.
    bool getIfLevelFailed(const LevelParams& level, bool oneStarOnly) const;
    bool getIfLastAttemptWasAFailure() const;
    /// Among the levels with the fewest stars that were attempted in vain, the last.
    LevelParams getLastUnfinishedAttemptedLevel() const;

    // Unlocking.

    /// False when no reward unlocks the level; the requirement then names the level itself.
    bool findUnlockRequirements(LevelParams levelToUnlock, LevelUnlockRequirments& unlockRequirements) const;
    /// The rewards of a level whose condition `newRecord` meets for the first time.
    std::vector<RewardData> getRewardsFromScore(int prevRecord, int prevStars, int newRecord,
                                                const LevelParams& level) const;
    /// Unlocks the levels that the stored records have earned.
    void RecheckUnlockRequirements();

    std::vector<LevelData> levels;
    bool isLevelActive = false;  ///< entered through `loadLevel`, and not left
    int activeLevelIndex = -1;
    LevelParams firstLevelParams;
    LevelParams firstNightModeLevelParams;

private:
    void onCreate() override;
    void validate() const override;

    bool holds(int index) const { return index >= 0 && index < std::ssize(levels); }
    LevelData& dataAt(int index);

    LevelData blank;  // the answer to a miss, wiped each time
};

}  // namespace qm
