/*
 * Holds limbs to their parents with cone-twist constraints, through one link for each added joint.
 * `connect` can be called again and again, as it makes just what is missing. `release` drops
 * constraints but keeps their links, so a rebuilt actor is joined again with the same frames.
 */
#include "platform/physics/detail/joints.h"

#include <algorithm>

#include "platform/physics/detail/actor.h"
#include "platform/physics/limb_joint.h"
#include "platform/scene/object.h"

namespace qm {

Joints::~Joints() {
    for (Link& link : links) disconnect(link);
}

void Joints::add(LimbJoint& joint) {
    links.push_back({&joint});
}

void Joints::remove(LimbJoint& joint) {
    // The joint must have been added before, as the result of the search is used unchecked.
    const auto link = std::ranges::find(links, &joint, &Link::joint);
    disconnect(*link);
    links.erase(link);
}

void Joints::release(const Actor& actor) {
    for (Link& link : links) {
        if (link.constraint && (&Actor::of(link.constraint->getRigidBodyA()) == &actor ||
                                &Actor::of(link.constraint->getRigidBodyB()) == &actor)) {
            disconnect(link);
        }
    }
}

void Joints::connect() {
    for (Link& link : links) {
        if (!link.constraint) connect(link);
    }
}

void Joints::connect(Link& link) {
    LimbJoint& joint = *link.joint;
    if (!joint.limb || !joint.connectedBody || !joint.limb->actor || !joint.connectedBody->actor) return;
    Actor& limb = *joint.limb->actor;
    Actor& parent = *joint.connectedBody->actor;
    // Measured once and kept through `release`, because the parent's frame marks the middle of the
    // swing and twist: measuring its rotation anew would shift the range to the current pose.
    if (!link.frames) {
        const btTransform pivot =
            toBullet(joint.anchor * limb.object().worldScale(), rotationBetween(RIGHT, joint.axis));
        link.frames = {pivot, parent.pose().inverseTimes(limb.pose() * pivot)};
    }
    if (!limb.isDynamic() && !parent.isDynamic()) return;

    // An animation may have carried the pivot elsewhere since the range was fixed.
    link.frames->inParent.setOrigin(parent.pose().invXform(limb.pose() * link.frames->inLimb.getOrigin()));
    // Bullet counts these frames from each body's center of mass, not from the object's pose.
    link.constraint = std::make_unique<btConeTwistConstraint>(parent.rigidBody(), limb.rigidBody(),
                                                              parent.centerFrame().inverseTimes(link.frames->inParent),
                                                              limb.centerFrame().inverseTimes(link.frames->inLimb));
    link.constraint->setLimit(btRadians(joint.swingLimit), btRadians(joint.swingLimit), btRadians(joint.twistLimit));
    // The flag turns off collisions between the two joined bodies.
    dynamics.addConstraint(link.constraint.get(), true);
}

void Joints::disconnect(Link& link) {
    if (!link.constraint) return;
    // A body left asleep would stay hanging where the constraint held it.
    link.constraint->getRigidBodyA().activate();
    link.constraint->getRigidBodyB().activate();
    dynamics.removeConstraint(link.constraint.get());
    link.constraint.reset();
}

}  // namespace qm
