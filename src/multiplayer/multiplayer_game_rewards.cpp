/*
 * Works out what a finishing place pays: a share of a pot that grows with the number of players,
 * possibly exchanged for gems.
 */
#include "multiplayer/multiplayer_game_rewards.h"

#include "platform/core/random.h"

namespace qm {

bool MultiplayerGameRewards::checkIfAwardGems() {
    return rng().value() < gemsProbability;
}

RewardData MultiplayerGameRewards::getRewardForPlace(int place, int playerCnt, int minPoints, int points, bool isGem) {
    RewardData reward{.type = RewardData::RewardType::Money};
    if (points < minPoints || place < 1 || place > std::ssize(rewards)) return reward;

    const float share = playerCnt < 3 ? huRewards[place == 1 ? 0 : 1] : rewards[place - 1];
    reward.gold = truncateToInt(static_cast<float>(playerCnt) * (share * static_cast<float>(goldPerPlayer)));
    // With four players and a share of 0.5, the pot pays 4 * 125 = 500 gold. Only first place
    // passes here, and 500 / 225 gives two gems, cut to one.
    if (!isGem || place > playerCnt - 3 || playerCnt < minPlayersForGems || goldPerGem <= 0) return reward;

    reward.gems = floorToInt(static_cast<float>(reward.gold) / goldPerGem);
    if (playerCnt == 4) reward.gems = std::min(reward.gems, 1);
    if (reward.gems >= 1) reward.gold = 0;
    return reward;
}

}  // namespace qm
