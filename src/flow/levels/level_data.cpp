/*
 * Registers the level fields by name with a record, and turns a score into a star count.
 */
#include "flow/levels/level_data.h"

#include "platform/scene/type.h"

namespace qm {

void LevelData::describe(Record<LevelData>& record) {
    // `levelPrefs` is left out on purpose: progress comes from the store and is not part of the
    // definition.
    record.field("levelParams", &LevelData::levelParams)
        .field("displayName", &LevelData::displayName)
        .field("sceneName", &LevelData::sceneName)
        .field("unlockedByDefault", &LevelData::unlockedByDefault)
        .field("gold", &LevelData::gold)
        .field("gems", &LevelData::gems)
        .field("pointsStartGivingGold", &LevelData::pointsStartGivingGold)
        .field("pointsForOneGold", &LevelData::pointsForOneGold)
        .field("pointsOneStar", &LevelData::pointsOneStar)
        .field("pointsTwoStar", &LevelData::pointsTwoStar)
        .field("pointsThreeStar", &LevelData::pointsThreeStar)
        .field("gemsOneStar", &LevelData::gemsOneStar)
        .field("gemsTwoStar", &LevelData::gemsTwoStar)
        .field("gemsThreeStar", &LevelData::gemsThreeStar)
        .field("rewards", &LevelData::rewards)
        .field("pointMultiplier", &LevelData::pointMultiplier)
        .field("multiplayerParams", &LevelData::multiplayerParams);
}

int LevelData::starsFor(int score) const {
    // Testing from the top down relies on ascending thresholds, which `Levels::validate` enforces.
    // With 100, 200 and 300, a score of 250 fails the first test and returns 2.
    if (score >= pointsThreeStar) return 3;
    if (score >= pointsTwoStar) return 2;
    return score >= pointsOneStar ? 1 : 0;
}

}  // namespace qm
