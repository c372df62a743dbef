#pragma once

#include <string>
#include <vector>

#include "economy/wallet/reward_data.h"
#include "multiplayer/multiplayer_level_stats.h"
#include "state/level_params.h"
#include "state/level_prefs.h"

namespace qm {

/// The definition of one level, with its progress. Remote configuration may overwrite the numbers at start-up.
struct LevelData {
    static void describe(Record<LevelData>& record);

    /// From 0 to 3; a score exactly on a threshold earns its star.
    int starsFor(int score) const;

    LevelParams levelParams;
    std::string displayName;  ///< a text key
    std::string sceneName;
    bool unlockedByDefault = false;
    int gold = 0;  ///< only reported with a purchase
    int gems = 0;  ///< the price of unlocking it

    // A time challenge pays about one gold for every `pointsForOneGold` above `pointsStartGivingGold`.
    int pointsStartGivingGold = 0;
    int pointsForOneGold = 0;

    int pointsOneStar = 0;
    int pointsTwoStar = 0;
    int pointsThreeStar = 0;
    // Paid when a star is first reached.
    int gemsOneStar = 0;
    int gemsTwoStar = 0;
    int gemsThreeStar = 0;

    std::vector<RewardData> rewards;
    float pointMultiplier = 1;
    MultiplayerLevelStats multiplayerParams;

    LevelPrefs levelPrefs;  ///< read from the store
};

}  // namespace qm
