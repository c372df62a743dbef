#pragma once

#include "platform/physics/body.h"
#include "platform/realtime/network_view.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class MovementController;

struct NetworkHitConfig {
    static constexpr float BASE_FORCE_MAGNITUDE = 6;
    static constexpr float MATH_POW = 0.625f;
    static constexpr float STUN_DURATION_MULTIPLIER = 0.25f;
    static constexpr float FINAL_FORCE_MULTIPLIER = 1;
    static constexpr float FORCE_TO_MASS_FACTOR_FOR_FULL_POINTS = 2;
};

/// Passes a hit on an avatar to the player who owns it, whose dog is thrown back and stunned for a moment.
class NetworkHitReceiver : public Component, public RemoteCallPolicy {
public:
    static void describe(Type<NetworkHitReceiver>& type);

    Ref<Body> Cached_rigidbody() const { return sibling<Body>(); }
    void ApplyForce(Vec3 force);

    AnimationSoundSerialized soundOnHitOtherPlayers;

private:
    void onCreate() override;
    /// Anybody may hit a dog, but only its owner is told.
    bool accepts(const Call&) const override { return sibling<NetworkView>()->isMine(); }

    void applyForce(Vec3 force);
    void reenableMovement();

    AnimationSoundSerialized soundOnReceiveHit;
    // Authored with the sounds, though how long a stun lasts follows from the force alone.
    float stunDurationBase = 0.1f;
    float stunDurationFacor = 0.08f;
    Ref<MovementController> moveController;
};

}  // namespace qm
