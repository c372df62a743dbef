/*
 * Applies preset physics settings to bodies when a message asks for it. The loop in
 * changeRigidbodyProperties calls the virtual change for each body, and both versions of change
 * share switchAndPush. DisableKinematic stands apart and only releases the body on its own object.
 */
#include "world/props/change_rigidbody_properties.h"

#include "flow/doors/game_mode_controller.h"
#include "platform/scene/type.h"

namespace qm {

void ChangeRigidbodyProperties::describe(Type<ChangeRigidbodyProperties>& type) {
    type.field("isKinematic", &ChangeRigidbodyProperties::isKinematic)
        .field("useGravity", &ChangeRigidbodyProperties::useGravity)
        .field("addForce", &ChangeRigidbodyProperties::addForce)
        .field("forceVector", &ChangeRigidbodyProperties::forceVector)
        .field("setVelocity", &ChangeRigidbodyProperties::setVelocity)
        .field("velocityVector", &ChangeRigidbodyProperties::velocityVector)
        .field("rigidbodies", &ChangeRigidbodyProperties::rigidbodies)
        .method("changeRigidbodyProperties", &ChangeRigidbodyProperties::changeRigidbodyProperties);
}

void ChangeRigidbodyProperties::changeRigidbodyProperties() {
    for (const Ref<Body>& body : rigidbodies) {
        // Bodies earlier in the list stay changed and later ones are left as they were, so the
        // order of the list matters.
        if (!body) return;
        change(*body);
    }
}

void ChangeRigidbodyProperties::switchAndPush(Body& body) const {
    body.setUsesGravity(useGravity);
    body.setKinematic(isKinematic);
    // The force comes after the kinematic switch because a kinematic body does not respond to
    // forces. For the same reason a body that is being held gets no push.
    if (addForce && !isKinematic) body.addForce(forceVector);
}

void ChangeRigidbodyProperties::change(Body& body) const {
    switchAndPush(body);
    if (setVelocity && !isKinematic) body.setVelocity(velocityVector);
}

void ChangeRigidbodyPropertiesExtended::describe(Type<ChangeRigidbodyPropertiesExtended>& type) {
    type.inherit<ChangeRigidbodyProperties>().field("constraints", &ChangeRigidbodyPropertiesExtended::constraints);
}

void ChangeRigidbodyPropertiesExtended::change(Body& body) const {
    // The constraints are in place before the body is released and pushed, so the push already
    // acts under them.
    body.setConstraints(constraints);
    switchAndPush(body);
}

void DisableKinematic::describe(Type<DisableKinematic>& type) {
    type.method("disableKinematic", &DisableKinematic::disableKinematic);
}

void DisableKinematic::onStart() {
    const Ref<GameModeController> mode = GameModeController::Instance();
    // Without a mode controller the body stays as it is until disableKinematic is called.
    if (mode && mode->isNightMode()) disableKinematic();
}

void DisableKinematic::disableKinematic() {
    if (const Ref<Body> body = sibling<Body>()) body->setKinematic(false);
}

}  // namespace qm
