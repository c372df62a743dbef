/*
 * Names the fields of a reward for its record and stores an earned item.
 */
#include "economy/wallet/reward_data.h"

#include "platform/scene/type.h"

namespace qm {

void RewardData::describe(Record<RewardData>& record) {
    // One flat record serves every kind of reward, and `type` decides which fields are paid out: a
    // Money reward also carries a stuffIndex, which addReward then ignores.
    record.field("type", &RewardData::type)
        .field("resourcesRandom", &RewardData::resourcesRandom)
        .field("gold", &RewardData::gold)
        .field("gems", &RewardData::gems)
        .field("minGold", &RewardData::minGold)
        .field("minGems", &RewardData::minGems)
        .field("stuffType", &RewardData::stuffType)
        .field("stuffIndex", &RewardData::stuffIndex)
        .field("levelParams", &RewardData::levelParams)
        .field("pointsToUnlock", &RewardData::pointsToUnlock)
        .field("starsToUnlock", &RewardData::starsToUnlock);
}

void RewardData::storeStuffUnlocked() const {
    // Unlocked and visible are separate keys, so both have to be written.
    PrefsKeys::saveStuffKey(stuffType, stuffIndex, PrefsKeys::StuffKey::Unlocked, true);
    PrefsKeys::saveStuffKey(stuffType, stuffIndex, PrefsKeys::StuffKey::Visible, true);
}

}  // namespace qm
