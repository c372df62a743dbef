/*
 * Carries out the dog's attacks, from the button press to push, sound and points. attack() applies
 * the cooldown, starts the animation and sound and, for the hand type, casts a sphere ahead at
 * once. What it meets is sorted by layer: another player gets a force through its
 * NetworkHitReceiver, while anything else is pushed directly and may sound, crash or react.
 * Multiplayer adds a second search through the origin's child probes. setPlayerObject() has to
 * come first, since it supplies the stats, animation and layer that the rest relies on.
 */
#include "character/attack/attack_controller.h"

#include <algorithm>

#include "character/animation/animation_manager.h"
#include "character/stats/attack_stats.h"
#include "character/stats/character_stats.h"
#include "flow/game_state.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points_on_collision.h"
#include "multiplayer/network_hit_receiver.h"
#include "multiplayer/network_player.h"
#include "multiplayer/network_points.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "state/static_helpers.h"
#include "world/sounds/character_sounds.h"
#include "world/triggers/custom_collision.h"

namespace qm {

namespace {

/// The least that a push points upwards.
constexpr float MIN_LIFT = 0.1f;
/// A hit on another player pays in full above this force per kilogram, and half below.
constexpr float FULL_HIT = 2;

/// What the dog's force is multiplied by for a body of that mass.
float pushFactor(float mass) {
    // From 0.25 to 1 the force acts unchanged, so lighter bodies fly off faster. Elsewhere it
    // scales with the mass, which evens out the speed gained, up to a cap: 0.1 gives 0.1, 0.5
    // gives 1, 4 gives 4 and 20 gives 10.
    return mass >= 0.25f && mass <= 1 ? 1 : std::min(mass, 10.0f);
}

template <class Prop>
void creditLocalPlayer(Prop& prop) {
    // Without a local player the prop keeps the ID it had.
    if (const Ref<NetworkPlayer> player = NetworkPlayer::MyInstance()) prop.setLastPlayerID(player->ownerId());
}

}  // namespace

void AttackController::describe(Type<AttackController>& type) {
    type.field("layersToHit", &AttackController::layersToHit)
        .field("layersToHitMultiplayer", &AttackController::layersToHitMultiplayer)
        .field("multiplayerRangeFactor", &AttackController::multiplayerRangeFactor)
        .field("singleplayerRadiusFactor", &AttackController::singleplayerRadiusFactor)
        .field("forceToVolumeFactor", &AttackController::forceToVolumeFactor)
        .field("otherPlayerLayer", &AttackController::otherPlayerLayer);
}

void AttackController::setPlayerObject(Ref<Object> playerObject) {
    playerAnimation = playerObject->get<AnimationManager>();
    // The player object must carry a CharacterStats, which is dereferenced unchecked.
    stats = playerObject->get<CharacterStats>()->attackStats;
    playerLayer = playerObject->layer();
}

const AttackPlayerStatsSerial& AttackController::numbers() const {
    // Call this only once stats is set; attack() makes sure of that for everything it starts
    // directly.
    return *stats->stats;
}

void AttackController::attack() {
    // With 0.5 between attacks and the last at 10.0, a call at 10.3 is ignored and one at 10.5
    // goes through. Before a player is set, nothing happens.
    if (!stats || Time::now() < lastAttack + numbers().timeBetweenAttacks) return;
    // The cooldown starts here, so a miss costs as much time as a hit.
    lastAttack = Time::now();
    playerAnimation->playAttackAnimation();

    // The random draw stands last, so an attack without a sound doesn't use one up.
    if (numbers().playAttackSound && numbers().soundOnAttack && rng().value() < numbers().soundProbability) {
        if (numbers().attackSoundDelay > 0) {
            invoke(&AttackController::playAttackSound, numbers().attackSoundDelay);
        } else {
            playAttackSound();
        }
    }
    // The hit is resolved in this same call; it waits for neither the animation nor a delayed
    // sound. Other attack types do nothing more here.
    if (numbers().type == AttackStats::AttackType::Hand) handHit();
}

void AttackController::handHit() {
    const Object& origin = *stats->transform_;
    const auto hit = physics().castSphere(origin.position(), numbers().attackSphereRadius * singleplayerRadiusFactor,
                                          origin.forward(), numbers().range, layersToHit);
    // The normal points out of the surface, so its negative pushes into the thing and away from
    // the dog. A hit without a body is ignored.
    if (hit && hit->body) proceedAttackOnObject(hit->body->object(), -hit->normal);
    // This runs whatever the first cast found, so one attack can strike a thing and a player as
    // well.
    if (GameState::MultiplayerMode()) probeForOtherPlayers();
}

void AttackController::probeForOtherPlayers() {
    const Object& origin = *stats->transform_;
    for (const Ref<Object>& probe : origin.children()) {
        const auto hit = physics().castSphere(probe->position(), numbers().attackSphereRadius, probe->forward(),
                                              numbers().range * multiplayerRangeFactor, layersToHitMultiplayer);
        // The first probe to meet a body ends the search, so neighbouring probes can't land the
        // same blow twice. The push follows the origin's direction, not the probe's.
        if (hit && hit->body) return proceedAttackOnObject(hit->body->object(), origin.forward());
    }
}

void AttackController::proceedAttackOnObject(Object& obj, Vec3 hitDirection) {
    // The layer decides, not the search that found the object.
    if (obj.layer() == otherPlayerLayer) {
        hitOtherPlayer(obj, hitDirection);
    } else {
        hitThing(obj, hitDirection);
    }
}

void AttackController::hitThing(Object& obj, Vec3 hitDirection) {
    const Ref<Body> body = obj.get<Body>();
    if (!body) return;
    // The lift replaces a flat or downward push without rescaling the rest: (0.9, -0.4, 0) becomes
    // (0.9, 0.1, 0).
    addForceToTarget(*body, {hitDirection.x, std::max(hitDirection.y, MIN_LIFT), hitDirection.z});
    // No impact speed is measured, so one is derived from the force: 20 with a factor of 10 counts
    // as 2. The factor must not be zero.
    tryToAddPoints(obj, numbers().force / forceToVolumeFactor);
    if (const auto reaction = obj.get<CustomCollision>()) reaction->processCustomCollision();
}

void AttackController::hitOtherPlayer(Object& obj, Vec3 hitDirection) {
    const Ref<NetworkHitReceiver> receiver = obj.get<NetworkHitReceiver>();
    // Without a receiver and its body there is no mass to divide by, and the blow has no effect at
    // all: no sound, points or force.
    if (!receiver || !receiver->Cached_rigidbody()) return;
    const float forcePerKilogram = numbers().force / receiver->Cached_rigidbody()->mass();
    playHitOtherPlayerSound(receiver->soundOnHitOtherPlayers);
    // A force of 30 on a mass of 10 gives 3 and passes 1; on a mass of 20 it gives 1.5 and passes
    // 2. Exactly FULL_HIT also passes 2.
    PointController::Instance()->addPlayerHitPoints(forcePerKilogram > FULL_HIT ? 1 : 2);
    // The force goes out without the pushFactor and MIN_LIFT that things get.
    receiver->ApplyForce(hitDirection * numbers().force);
}

void AttackController::addForceToTarget(Body& tmpRigidbody, Vec3 hitDirection) {
    tmpRigidbody.addForce(hitDirection * (numbers().force * pushFactor(tmpRigidbody.mass())));
}

void AttackController::tryToAddPoints(Object& obj, float velocity) {
    StaticHelpers::Log("TryToAdPoints");
    if (GameState::MultiplayerMode()) {
        // The breakable kind is looked up first and returns, so an object with both components is
        // handled once, as a breakable.
        if (const auto breakable = obj.get<NetworkPointsOnCollision>()) return processPoints(*breakable, velocity);
        if (const auto prop = obj.get<NetworkPoints>()) return processPoints(*prop, velocity);
    } else {
        if (const auto breakable = obj.get<PointsOnCollision>()) return processPoints(*breakable, velocity);
        if (const auto prop = obj.get<Points>()) return processPoints(*prop, velocity);
    }
}

void AttackController::processPoints(PointsOnCollision& pts, float velocity) {
    pts.playSoundVelocity(velocity);
    const bool hardEnough =
        pts.conditionalPointsMask.contains(playerLayer) && velocity > pts.minVelocityToConditionalPoints;
    // The sound plays regardless, but crashing depends on the player's layer. In the conditional
    // mask the velocity must exceed the minimum: with 3, a velocity of 3 isn't enough. In the
    // instant mask any velocity will do.
    if (hardEnough || pts.instantPointsMask.contains(playerLayer)) pts.crashObject(velocity);
}

void AttackController::processPoints(Points& pts, float velocity) {
    // Plain points only sound on a blow; nothing is crashed.
    pts.playSoundVelocity(velocity);
}

void AttackController::processPoints(NetworkPointsOnCollision& pts, float velocity) {
    // The ID is set before the shared handling, so it is already in place if crashObject() runs.
    creditLocalPlayer(pts);
    // The cast selects the overload for the base class. Without it this function would call itself
    // endlessly.
    processPoints(static_cast<PointsOnCollision&>(pts), velocity);
}

void AttackController::processPoints(NetworkPoints& pts, float velocity) {
    creditLocalPlayer(pts);
    processPoints(static_cast<Points&>(pts), velocity);
}

void AttackController::playAttackSound() {
    // stats is tested again because this may run later, through invoke. A delayed sound uses the
    // stats and position of that moment.
    if (stats) CharacterSounds::playCustomSound(numbers().soundOnAttack, stats->transform_->position());
}

void AttackController::playHitOtherPlayerSound() {
    playHitOtherPlayerSound(numbers().soundOnHiOtherPlayers);
}

void AttackController::playHitOtherPlayerSound(const AnimationSoundSerialized& newSound) {
    // The sound comes from the attacker's position, even when the receiver supplied it. stats must
    // be set.
    CharacterSounds::playCustomSound(newSound, stats->transform_->position());
}

}  // namespace qm
