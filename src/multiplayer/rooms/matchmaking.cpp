/*
 * Filters the level catalogue for multiplayer and draws a weighted random level from it. Joining
 * may include locked levels where the region allows it, while a new room is made only from
 * unlocked ones or from the fallback, the first level.
 */
#include "multiplayer/rooms/matchmaking.h"

#include "flow/levels/levels.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/network_utils.h"
#include "platform/core/random.h"

namespace qm {
namespace {

std::vector<const LevelData*> levelsForRooms(bool lockedToo) {
    const std::vector<LevelData>& catalogue = Levels::Instance()->levels;
    std::vector<const LevelData*> levels;
    // A catalogue of one level or none offers nothing here, so getRandomLevel ends at its
    // fallback.
    if (catalogue.size() <= 1) return levels;
    for (const LevelData& level : catalogue) {
        const bool isOpen = lockedToo || level.levelPrefs.unlocked;
        // The pointers lead into the catalogue itself and hold only as long as that vector is not
        // changed.
        if (isOpen && level.multiplayerParams.availableInMultiplayer) levels.push_back(&level);
    }
    return levels;
}

}  // namespace

std::vector<LevelParams> Matchmaking::getAvailableLevels() {
    const bool lockedToo = MultiplayerConfigData::GetCanConnectToLockedLevels(NetworkUtils::CurrentRegion());
    std::vector<LevelParams> available;
    for (const LevelData* level : levelsForRooms(lockedToo)) available.push_back(level->levelParams);
    return available;
}

LevelParams Matchmaking::getRandomLevel() {
    const std::vector<const LevelData*> candidates = levelsForRooms(false);
    if (candidates.size() == 1) return candidates.front()->levelParams;

    float sum = 0;
    for (const LevelData* level : candidates) sum += level->multiplayerParams.randomRoomProbability;
    float draw = rng().range(0.0f, sum);
    for (const LevelData* level : candidates) {
        // With weights 1 and 3 the draw lies between 0 and 4. A draw of 2.5 is not below 1, drops
        // to 1.5, and is below 3, so the second level is taken.
        if (draw < level->multiplayerParams.randomRoomProbability) return level->levelParams;
        draw -= level->multiplayerParams.randomRoomProbability;
    }
    // Reached without candidates, with weights that are all 0, or when the draw lands on the very
    // end of the range.
    return Levels::Instance()->firstLevelParams;
}

}  // namespace qm
