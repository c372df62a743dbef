#pragma once

namespace qm {

struct CharacterData;

/// Sorts players into tiers for matchmaking.
class PlayerTierManager {
public:
    enum class Tier { Beginner = 1, Normal = 2 };

    // TODO(multiplayer): the rule.
    static Tier getTierForPlayer() { return Tier::Normal; }

    static float getCharacterStrength(const CharacterData& charData);
};

}  // namespace qm
