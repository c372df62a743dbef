/*
 * Throws a character when it is hit. ApplyForce sends the blow to the peer that owns the
 * character, where applyForce turns it into a velocity, suspends walking, and schedules
 * reenableMovement for the end of the stun.
 */
#include "multiplayer/network_hit_receiver.h"

#include <cmath>

#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "multiplayer/round/player_lock.h"
#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {
namespace {

using Config = NetworkHitConfig;

/// The share of the speed that goes upwards, at least.
constexpr float MIN_LIFT = 0.25f;
constexpr float STUN_POWER = 0.3f;

}  // namespace

void NetworkHitReceiver::describe(Type<NetworkHitReceiver>& type) {
    type.field("soundOnReceiveHit", &NetworkHitReceiver::soundOnReceiveHit)
        .field("soundOnHitOtherPlayers", &NetworkHitReceiver::soundOnHitOtherPlayers)
        .field("stunDurationBase", &NetworkHitReceiver::stunDurationBase)
        .field("stunDurationFacor", &NetworkHitReceiver::stunDurationFacor)
        .remote("applyForce", &NetworkHitReceiver::applyForce);
}

void NetworkHitReceiver::onCreate() {
    moveController = Object::findFirst<MovementController>();
}

void NetworkHitReceiver::ApplyForce(Vec3 force) {
    sibling<NetworkView>()->call(NetworkView::To::Owner, *this, &NetworkHitReceiver::applyForce, force);
}

void NetworkHitReceiver::applyForce(Vec3 force) {
    const Ref<Body> body = Cached_rigidbody();
    if (!body) return;
    const float speed = std::pow(glm::length(force) / body->mass(), Config::MATH_POW) + Config::BASE_FORCE_MAGNITUDE;
    Vec3 velocity = normalized(force) * speed;
    // A level blow at speed 8 still gets 2 upwards; the sideways part is not reduced.
    velocity.y = std::max(velocity.y, speed * MIN_LIFT);
    CharacterSounds::playCustomSound(soundOnReceiveHit, object().position());

    MoveState& state = *MoveState::Instance();
    // Outside the Walk state, as during an earlier stun, a blow is heard but neither throws the
    // character again nor extends the stun.
    if (state.currentMoveState != MoveState::moveState::Walk) return;
    moveController->endMove(Vec2(0));
    state.canWalk = state.isFlying = false;
    state.currentMoveState = MoveState::moveState::None;
    body->setAngularVelocity(Vec3(0));
    body->setVelocity(velocity * Config::FINAL_FORCE_MULTIPLIER);
    invoke(&NetworkHitReceiver::reenableMovement,
           std::pow(speed * Config::MATH_POW, STUN_POWER) * Config::STUN_DURATION_MULTIPLIER);
}

void NetworkHitReceiver::reenableMovement() {
    const Ref<PlayerLock> lock = Object::findFirst<PlayerLock>();
    // The player may have been locked during the stun, and the end of the stun must not lift that
    // lock.
    MoveState::Instance()->canWalk = !lock || !lock->isLocked();
    MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
}

}  // namespace qm
