/*
 * Rates a dog by its attack, mass and speed, and combines that with the rounds won to pick the
 * matchmaking tier. A player counts as a beginner only where the current region has that tier
 * switched on.
 */
#include "multiplayer/player_tier_manager.h"

#include <cmath>

#include "economy/catalogue/main_characters.h"
#include "multiplayer/matchmaking_config_data.h"
#include "multiplayer/network_utils.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {

float PlayerTierManager::getCharacterStrength(const CharacterData& charData) {
    // Force 4, mass 9 and run speed 2 give sqrt(36) * 2 = 12.
    return std::sqrt(charData.attackStats->force * charData.mass) * charData.stats->RUN_SPEED;
}

PlayerTierManager::Tier PlayerTierManager::getTierForPlayer(float characterPower) {
    using Config = MatchmakingConfigData;
    const int wins = PrefsKeysMultiplayer::getMultiplayerRoundsWon();
    // Wins and power must both stay within the limits of the same pair; meeting one limit from
    // each is not enough.
    const bool isNew = (wins <= Config::maxGamesWonTier1A && characterPower <= Config::maxCharacterPowerTier1A) ||
                       (wins <= Config::maxGamesWonTier1B && characterPower <= Config::maxCharacterPowerTier1B);
    return isNew && Config::GetTier1Enabled(NetworkUtils::CurrentRegion()) ? Tier::Beginner : Tier::Normal;
}

PlayerTierManager::Tier PlayerTierManager::getTierForPlayer() {
    const Ref<MainCharacters> dogs = MainCharacters::Instance();
    if (!dogs || dogs->characters.empty()) return Tier::Normal;
    return getTierForPlayer(getCharacterStrength(dogs->selectedCharacter()));
}

}  // namespace qm
