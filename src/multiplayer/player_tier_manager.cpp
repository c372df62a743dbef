#include "multiplayer/player_tier_manager.h"

#include <cmath>

#include "economy/catalogue/character_data.h"

namespace qm {

float PlayerTierManager::getCharacterStrength(const CharacterData& charData) {
    return std::sqrt(charData.attackStats->force * charData.mass) * charData.stats->RUN_SPEED;
}

}  // namespace qm
