#pragma once

#include "platform/physics/body.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

/// Passes a hit on an avatar to the player who owns it.
class NetworkHitReceiver : public Component {
public:
    // TODO(multiplayer): only what the attack calls is declared, and sends nothing yet.
    Ref<Body> Cached_rigidbody() const { return sibling<Body>(); }
    void ApplyForce(Vec3 force) {}

    AnimationSoundSerialized soundOnHitOtherPlayers;
};

}  // namespace qm
