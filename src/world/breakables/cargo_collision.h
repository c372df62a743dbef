#pragma once

#include "flow/scoring/points_on_collision.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

/// Sends the carriers of a cargo away, a moment after it has crashed, through the `ActivateNpcsAndRigidbodies` on its
/// object.
class CustomCargoStateChange : public Component {
public:
    static void describe(Type<CustomCargoStateChange>& type);

    void changeToWalkAway();
    void changeWithDelay();
};

/// What people carry: a touch makes it fall and break, and counts as a hit of the `Combo` on its object.
class CargoCollision : public Component {
public:
    using CrashSounds = PointsOnCollision::CrashSounds;

    static void describe(Type<CargoCollision>& type);

    /// Only a cargo that can break does so, always at full volume.
    void crashObject(float vol);
    void playCrashSound(float vol) const;

private:
    void onCollisionEnter(const Collision& collision) override;

    LayerMask instantPointsMask;
    CrashSounds crashSound = CrashSounds::None;
    Ref<CustomCargoStateChange> walkAwayActivate;
};

}  // namespace qm
