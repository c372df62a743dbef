#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

/// Drives the bodies in its trigger along the world's z axis, as a fan or a conveyor does.
class RepulseObjects : public Component {
public:
    static void describe(Type<RepulseObjects>& type);

    void activateCollisionHandling() { activated = true; }
    void deactivateCollisionHandling() { activated = false; }

private:
    void onStart() override;
    void onTriggerStay(Collider& other) override;

    bool shouldAddVelocity = false;
    float velocityValueToSet = 0;  // towards +z
    bool shouldAddForce = false;
    float force = 0;  // towards -z
    LayerMask affectedLayersMask;
    bool activeOnStart = false;
    bool activated = false;
};

}  // namespace qm
