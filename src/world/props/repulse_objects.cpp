/*
 * Pushes bodies, or sets their speed, for as long as they stay in the trigger. The activated flag
 * gates all of it and is switched by messages or by activeOnStart.
 */
#include "world/props/repulse_objects.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace qm {

void RepulseObjects::describe(Type<RepulseObjects>& type) {
    type.field("shouldAddVelocity", &RepulseObjects::shouldAddVelocity)
        .field("velocityValueToSet", &RepulseObjects::velocityValueToSet)
        .field("shouldAddForce", &RepulseObjects::shouldAddForce)
        .field("force", &RepulseObjects::force)
        .field("affectedLayersMask", &RepulseObjects::affectedLayersMask)
        .field("activeOnStart", &RepulseObjects::activeOnStart)
        .method("activateCollisionHandling", &RepulseObjects::activateCollisionHandling)
        .method("deactivateCollisionHandling", &RepulseObjects::deactivateCollisionHandling);
}

void RepulseObjects::onStart() {
    // The flag is only ever raised here, so an activation that came before onStart is kept.
    if (activeOnStart) activated = true;
}

void RepulseObjects::onTriggerStay(Collider& other) {
    const Ref<Body> body = other.body();
    if (!activated || !body || !affectedLayersMask.contains(other.object().layer())) return;
    if (shouldAddForce) body->addForce(FORWARD * -force);
    // This replaces the whole velocity: with a value of 2 the body moves at (0, 0, 2) and loses
    // its sideways and falling speed.
    if (shouldAddVelocity) body->setVelocity(FORWARD * velocityValueToSet);
}

}  // namespace qm
