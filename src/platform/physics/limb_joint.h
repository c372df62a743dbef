#pragma once

#include "platform/physics/body.h"

namespace qm {

/// Hangs the body on its object from another one, as a shoulder or a hip does: it may swing within a cone around
/// `axis` and twist about it. The pose in which the two are first found is the middle of that range. Joined bodies do
/// not collide with each other.
class LimbJoint : public Component {
public:
    static void describe(Type<LimbJoint>& type);

private:
    friend class Joints;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Ref<Body> limb;
    Ref<Body> connectedBody;  // the nearest body above when not authored
    Vec3 anchor{0};           // the pivot, in the object's space
    Vec3 axis{0, 1, 0};       // along the limb, in the object's space
    float swingLimit = 45;    // degrees
    float twistLimit = 20;    // degrees
};

}  // namespace qm
