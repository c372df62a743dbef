#pragma once

#include "platform/scene/object.h"
#include "state/level_params.h"
#include "state/prefs_keys.h"

namespace qm {

/// Something the player earns: money, a level, or a dog or accessory. `GameplayResources::addReward` pays it.
struct RewardData {
    enum class RewardType { None, Money, Level, Stuff };

    static void describe(Record<RewardData>& record);

    /// Stores the dog or accessory as unlocked and visible.
    void storeStuffUnlocked() const;

    RewardType type = RewardType::None;

    // Money. With `resourcesRandom`, an amount that is not 0 is drawn between its minimum and itself.
    bool resourcesRandom = false;
    int gold = 0;
    int gems = 0;
    int minGold = 0;
    int minGems = 0;

    // Stuff.
    PrefsKeys::StuffType stuffType = PrefsKeys::StuffType::Cat;
    int stuffIndex = 0;

    // Level.
    LevelParams levelParams;

    // In a level's list of rewards: the record or the stars that earn it. 0 is no condition.
    int pointsToUnlock = 0;
    int starsToUnlock = 0;
};

}  // namespace qm
