#pragma once

namespace qm {

struct CharacterData;

/// Sorts players into tiers for matchmaking.
class PlayerTierManager {
public:
    enum class Tier { Beginner = 1, Normal = 2 };

    static float getCharacterStrength(const CharacterData& charData);
    static Tier getTierForPlayer(float characterPower);
    /// With the selected dog.
    static Tier getTierForPlayer();
};

}  // namespace qm
