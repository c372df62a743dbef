#pragma once

namespace qm {

/// The bounds that a dog's numbers are held to when they are set at run time. Authored values are not clamped.
struct CharacterClampedData {
    static constexpr int minGold = 0, maxGold = 990000;
    static constexpr int minGems = 0, maxGems = 10000;
    static constexpr float minMass = 1, maxMass = 1000;

    static constexpr float minRunSpeed = 1.5f, maxRunSpeed = 20;
    static constexpr float minAcceleration = 2, maxAcceleration = 999999;
    static constexpr float minRotateSpeed = 2, maxRotateSpeed = 12;
    static constexpr float minJumpSpeed = 3, maxJumpSpeed = 10;

    static constexpr float minRange = 0.1f, maxRange = 2;
    static constexpr float minTimeBetweenAttacks = 0.3f, maxTimeBetweenAttacks = 2;
    static constexpr float minForce = 50, maxForce = 5000;
    static constexpr float minAttackRadius = 0.03f, maxAttackRadius = 0.5f;
};

}  // namespace qm
