/*
 * Holds the level definitions with their progress, and controls which one is active. Most lookups
 * go through `getLevelIndex`, with `holds` guarding the result. `loadLevel` stores the door points
 * and the selection, sets the active index and then starts a scene, either the level's own or the
 * loading scene, which later asks for the selected one. Progress is copied between the catalogue
 * and the preferences by the load and save methods, and the reward methods work out what a score
 * opens.
 */
#include "flow/levels/levels.h"

#include <algorithm>

#include "flow/scene_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/singleton.h"

namespace qm {
namespace {

// A negative marker counts as 0. With 5 challenges finished and the marker at 3 the result is 2;
// with the marker at -1 it is 5.
int attemptsSinceNewStar(const LevelPrefs& progress) {
    return saturatingAdd(progress.timeChallengesFinished, -std::max(progress.lastNewStarAchievedTCFinished, 0));
}

}  // namespace

void Levels::describe(Type<Levels>& type) {
    type.field("levels", &Levels::levels)
        .field("firstLevelParams", &Levels::firstLevelParams)
        .field("firstNightModeLevelParams", &Levels::firstNightModeLevelParams);
}

Ref<Levels> Levels::Instance() {
    return findSingleton<Levels>();
}

void Levels::onCreate() {
    // The start-up scenes run again after a logout, and bring a second catalogue.
    const Ref<Levels> first = Instance();
    // The newcomer destroys itself, so the progress and the active index in the first catalogue
    // survive. The comparison with `this` is needed because the lookup can find this very
    // component.
    if (first && first.get() != this) return object().destroy();
    object().keepAcrossScenes();
}

// Throws on the first broken rule, with the level string in the message.
void Levels::validate() const {
    for (const LevelData& level : levels) {
        const auto require = [&](bool holds, std::string_view rule) {
            if (!holds) throw std::runtime_error(fmt::format("{}: {}", level.levelParams.makeString(), rule));
        };
        // The search returns the first match, so a later duplicate finds an address other than its
        // own.
        require(&levels[getLevelIndex(level.levelParams)] == &level, "listed twice");
        require(1 <= level.pointsOneStar && level.pointsOneStar < level.pointsTwoStar &&
                    level.pointsTwoStar < level.pointsThreeStar,
                "the star thresholds must ascend from 1 or more");
        for (const RewardData& reward : level.rewards) {
            // Zero means "no such condition" in `getRewardsFromScore`, so a reward with two zeros
            // could never be earned.
            require(reward.pointsToUnlock != 0 || reward.starsToUnlock != 0, "a reward has no condition");
            require(reward.type != RewardData::RewardType::Level || getLevelIndex(reward.levelParams) >= 0,
                    "a reward unlocks a level that is not in the catalogue");
        }
    }
}

// Type, number and part must all be equal.
int Levels::getLevelIndex(const LevelParams& levelParams) const {
    const auto found = std::ranges::find(levels, levelParams, &LevelData::levelParams);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

// All misses share `blank`, so a reference to it is reset by the next miss, and anything written
// there is lost. Callers that must tell a miss from a real level should check the index first.
LevelData& Levels::dataAt(int index) {
    return holds(index) ? levels[index] : (blank = {});
}

LevelData& Levels::getLevelData(const LevelParams& level) {
    return dataAt(getLevelIndex(level));
}

std::optional<LevelParams> Levels::getLevelByString(std::string_view levelParamsString) const {
    // Compares the generated strings instead of parsing the argument, so only the exact spelling
    // matches.
    for (const LevelData& level : levels) {
        if (level.levelParams.makeString() == levelParamsString) return level.levelParams;
    }
    return std::nullopt;
}

std::string Levels::getLevelScene(const LevelParams& levelParams) const {
    const int index = getLevelIndex(levelParams);
    return holds(index) ? levels[index].sceneName : "error";
}

LevelParams Levels::getActiveLevel() const {
    if (holds(activeLevelIndex)) return levels[activeLevelIndex].levelParams;
    return {PrefsKeys::LevelType::House, 1, 0};
}

void Levels::loadLevel(LevelParams levelParams, bool useLoadingScene, bool timeChallengeOn) {
    const int index = getLevelIndex(levelParams);
    // Refused before anything changes, so the current level, the door points and the stored
    // selection stay as they were.
    if (!holds(index)) return logWarning("Levels: there is no level {} to load", levelParams.makeString());

    // This must run before `activeLevelIndex` changes, because `unloadLevel` reads it to store
    // where the player comes from. When no level is active there is no such door, and the stored
    // one is cleared.
    if (isLevelActive) {
        audio().stopMusic();
        unloadLevel();
    } else {
        PrefsKeys::setDoorPointFrom({});
    }
    PrefsKeys::setDoorPointTo(levelParams);
    PrefsKeys::setLevelSelected(levelParams);
    activeLevelIndex = index;
    isLevelActive = true;
    PrefsKeys::setTimeChallengeActive(timeChallengeOn);

    if (useLoadingScene) {
        runtime().loadScene(SceneManager::loading);
    } else {
        actualLoadSelectedLevel();
    }
}

// The index is kept, so `getActiveLevel` still names the level that was left.
void Levels::unloadLevel() {
    if (holds(activeLevelIndex)) {
        PrefsKeys::setDoorPointFrom(getActiveLevel());
        PrefsKeys::setLevelPreviousPlayed(getActiveLevel());
    }
    isLevelActive = false;
}

void Levels::actualLoadSelectedLevel() {
    if (!holds(activeLevelIndex)) return logWarning("Levels: no level is selected");
    runtime().loadScene(getSelectedLevelScene());
}

void Levels::actualLoadLevel(const LevelParams& levelParams) {
    runtime().loadScene(getLevelScene(levelParams));
}

void Levels::loadLevelData(int levelIndex) {
    if (!holds(levelIndex)) return logError("Levels.loadLevelData  : levels index is out of range");
    // Replaces the progress in memory, so changes that were not saved are lost.
    levels[levelIndex].levelPrefs = PrefsKeys::loadLevelData(levels[levelIndex].levelParams);
}

void Levels::loadDataFromPrefs() {
    for (int index = 0; holds(index); ++index) loadLevelData(index);
    // A stored selection that is not in the catalogue gives -1, which means no active level.
    activeLevelIndex = getLevelIndex(PrefsKeys::getLevelSelected());
}

void Levels::loadDataFromPrefs(const LevelParams& level) {
    const int index = getLevelIndex(level);
    if (!holds(index)) return logWarning("Levels, loadLevelFromPrefs(), level [{}] < 0 or >= levels.Count!", index);
    loadLevelData(index);
}

void Levels::saveLevelDataToPrefs(const LevelParams& level) const {
    const int index = getLevelIndex(level);
    if (!holds(index)) return logWarning("Levels, saveLevelDataToPrefs(), level [{}] < 0 or >= levels.Count!", index);
    PrefsKeys::saveLevelData(levels[index].levelParams, levels[index].levelPrefs);
}

void Levels::saveLevelsDataToPrefs() const {
    for (const LevelData& level : levels) PrefsKeys::saveLevelData(level.levelParams, level.levelPrefs);
}

bool Levels::getIfLevelFailed(const LevelParams& level, bool oneStarOnly) const {
    const int index = getLevelIndex(level);
    if (!holds(index)) return false;
    const LevelPrefs& progress = levels[index].levelPrefs;
    // With 2 stars and two attempts since the last new star, this is true for any missing star,
    // but false when `oneStarOnly` is set.
    return attemptsSinceNewStar(progress) > 0 && progress.stars < (oneStarOnly ? 1 : 3);
}

bool Levels::getIfLastAttemptWasAFailure() const {
    return getIfLevelFailed(PrefsKeys::getLevelPreviousPlayed(), false);
}

LevelParams Levels::getLastUnfinishedAttemptedLevel() const {
    if (levels.empty()) return firstLevelParams;
    // Each pass looks at one star count, from 0 to 2, and walks the catalogue backwards. If the
    // second and fifth levels have no star after a finished challenge, the fifth is returned, even
    // if a later level with one star also qualifies. When no level qualifies, the first in the
    // catalogue is the answer.
    for (int stars = 0; stars < 3; ++stars) {
        for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
            const LevelPrefs& progress = level->levelPrefs;
            const int attempts = stars == 0 ? progress.timeChallengesFinished : attemptsSinceNewStar(progress);
            if (std::max(progress.stars, 0) == stars && attempts > 0) return level->levelParams;
        }
    }
    return levels.front().levelParams;
}

bool Levels::findUnlockRequirements(LevelParams levelToUnlock, LevelUnlockRequirments& unlockRequirements) const {
    // The first matching reward in catalogue order wins, even if another level also unlocks it.
    for (const LevelData& level : levels) {
        for (const RewardData& reward : level.rewards) {
            if (reward.type != RewardData::RewardType::Level || reward.levelParams != levelToUnlock) continue;
            unlockRequirements = {level.levelParams, reward.pointsToUnlock, reward.starsToUnlock};
            return true;
        }
    }
    unlockRequirements = {levelToUnlock, 0, 0};
    return false;
}

std::vector<RewardData> Levels::getRewardsFromScore(int prevRecord, int prevStars, int newRecord,
                                                    const LevelParams& level) const {
    const int index = getLevelIndex(level);
    if (!holds(index)) return {};

    // A condition counts only when it lies above the old value and not above the new one. For 500
    // points, going from 300 to 500 earns the reward, but going from 500 to 700 does not.
    const auto crosses = [](int condition, int before, int now) {
        return condition != 0 && before < condition && now >= condition;
    };
    const int newStars = levels[index].starsFor(newRecord);
    std::vector<RewardData> earned;
    for (const RewardData& reward : levels[index].rewards) {
        // Either condition is enough, and a reward that crosses both is still added once.
        if (crosses(reward.pointsToUnlock, prevRecord, newRecord) ||
            crosses(reward.starsToUnlock, prevStars, newStars)) {
            earned.push_back(reward);
        }
    }
    return earned;
}

void Levels::RecheckUnlockRequirements() {
    using enum PrefsKeys::LevelKey;
    for (const LevelData& level : levels) {
        const int stars = PrefsKeys::getLevelKeyInt(level.levelParams, Stars);
        const int record = PrefsKeys::getLevelKeyInt(level.levelParams, Record);
        // With a previous record of 0, every positive points condition up to the stored record
        // counts as crossed: a record of 800 opens a level that asks for 500.
        for (const RewardData& reward : getRewardsFromScore(0, stars, record, level.levelParams)) {
            // A level outside the catalogue would resolve to the blank record, while its flag
            // would still go to the store.
            if (reward.type != RewardData::RewardType::Level || getLevelIndex(reward.levelParams) < 0) continue;
            // Set in memory and in the store, so the catalogue needs no reload.
            getLevelPrefs(reward.levelParams).unlocked = true;
            PrefsKeys::setLevelKeyBool(reward.levelParams, Unlocked, true);
        }
    }
}

}  // namespace qm
