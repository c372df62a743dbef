#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

struct AttackPlayerStatsSerial;

/// Carries the attack numbers on a dog model.
class AttackStats : public Component {
public:
    /// Only Hand hits anything.
    enum class AttackType { Hand, Bullet, LimitedRay };

    AttackStats();
    static void describe(Type<AttackStats>& type);

    /// Shared with the catalogue entry, so that remote settings reach a dog that is already about.
    std::shared_ptr<AttackPlayerStatsSerial> stats;
    /// Where the sweep starts, by default this object. Its children are the probes for other players' dogs.
    Ref<Object> transform_;

private:
    void onCreate() override;
};

/// A dog's attack numbers.
struct AttackPlayerStatsSerial {
    static void describe(Record<AttackPlayerStatsSerial>& record);

    float Range() const { return range; }
    float TimeBetweenAttacks() const { return timeBetweenAttacks; }
    float Force() const { return force; }
    float AttackSphereRadius() const { return attackSphereRadius; }
    bool PlayAttackSound() const { return playAttackSound; }
    void setPlayAttackSound(bool value) { playAttackSound = value; }
    // These clamp to `CharacterClampedData`.
    void setRange(float value);
    void setTimeBetweenAttacks(float value);
    void setForce(float value);
    void setAttackSphereRadius(float value);

    AttackStats::AttackType type = AttackStats::AttackType::Hand;
    float range = 0;  ///< the length of the sweep
    float timeBetweenAttacks = 0;
    float force = 0;
    float attackSphereRadius = 0;
    bool playAttackSound = false;
    float soundProbability = 0.1f;
    float attackSoundDelay = 0;
    AnimationSoundSerialized soundOnAttack;
    AnimationSoundSerialized soundOnHiOtherPlayers;
};

}  // namespace qm
