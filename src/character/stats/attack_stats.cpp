/*
 * Gives each attack component a record of its own to start with, and keeps numbers that are set
 * through the setters within the shared limits. The clamping lies in those setters alone; describe
 * registers the fields themselves.
 */
#include "character/stats/attack_stats.h"

#include <algorithm>

#include "character/stats/character_clamped_data.h"
#include "character/stats/shared_record_codec.h"

namespace qm {

using Limits = CharacterClampedData;

// The record exists from the start, so stats can be read before a catalogue entry's record takes
// its place.
AttackStats::AttackStats() : stats(std::make_shared<AttackPlayerStatsSerial>()) {}

void AttackStats::describe(Type<AttackStats>& type) {
    type.field("stats", &AttackStats::stats).field("transform_", &AttackStats::transform_);
}

void AttackStats::onCreate() {
    // Fills in only what the scene data left empty; a start point chosen there is kept.
    if (!transform_) transform_ = object();
}

void AttackPlayerStatsSerial::describe(Record<AttackPlayerStatsSerial>& record) {
    using Self = AttackPlayerStatsSerial;
    record.field("type", &Self::type)
        .field("range", &Self::range)
        .field("timeBetweenAttacks", &Self::timeBetweenAttacks)
        .field("force", &Self::force)
        .field("attackSphereRadius", &Self::attackSphereRadius)
        .field("playAttackSound", &Self::playAttackSound)
        .field("soundProbability", &Self::soundProbability)
        .field("attackSoundDelay", &Self::attackSoundDelay)
        .field("soundOnAttack", &Self::soundOnAttack)
        .field("soundOnHiOtherPlayers", &Self::soundOnHiOtherPlayers);
}

void AttackPlayerStatsSerial::setRange(float value) {
    // Values outside the limits are moved to the nearer one, not refused: between 1 and 5, a 7
    // would become 5 and a 0 would become 1. The setters below work alike.
    range = std::clamp(value, Limits::minRange, Limits::maxRange);
}

void AttackPlayerStatsSerial::setTimeBetweenAttacks(float value) {
    timeBetweenAttacks = std::clamp(value, Limits::minTimeBetweenAttacks, Limits::maxTimeBetweenAttacks);
}

void AttackPlayerStatsSerial::setForce(float value) {
    force = std::clamp(value, Limits::minForce, Limits::maxForce);
}

void AttackPlayerStatsSerial::setAttackSphereRadius(float value) {
    attackSphereRadius = std::clamp(value, Limits::minAttackRadius, Limits::maxAttackRadius);
}

}  // namespace qm
