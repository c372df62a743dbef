/*
 * Registers the joint's authored fields, settles which two bodies it links, and adds it to or
 * removes it from the world's joints as it is enabled or disabled.
 */
#include "platform/physics/limb_joint.h"

#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace qm {

void LimbJoint::describe(Type<LimbJoint>& type) {
    type.field("connectedBody", &LimbJoint::connectedBody)
        .field("anchor", &LimbJoint::anchor)
        .field("axis", &LimbJoint::axis)
        .field("swingLimit", &LimbJoint::swingLimit)
        .field("twistLimit", &LimbJoint::twistLimit);
}

void LimbJoint::onCreate() {
    limb = sibling<Body>();
    // An authored body wins. Without one and without a parent, `connectedBody` stays empty.
    if (!connectedBody && object().parent()) connectedBody = object().parent()->getInParents<Body>();
}

void LimbJoint::onEnable() {
    physics().world().joints().add(*this);
}

void LimbJoint::onDisable() {
    physics().world().joints().remove(*this);
}

}  // namespace qm
