/*
 * Switches a body's kinematic and gravity settings at the first qualifying hit, then ignores hits
 * until reset. The test in isSetOffBy is shared by both classes, and doneChanges is what limits
 * them to one hit. The extended class runs the test itself, does its extra work and then hands
 * over to baseOnCollisionEnter.
 */
#include "world/props/set_rigidbody_on_collision.h"

#include "flow/game_state.h"
#include "platform/physics/collision.h"
#include "platform/scene/type.h"
#include "world/triggers/receivers.h"

namespace qm {

void SetRigidbodyOnCollision::describe(Type<SetRigidbodyOnCollision>& type) {
    type.field("instantPointsMask", &SetRigidbodyOnCollision::instantPointsMask)
        .field("conditionalPointsMask", &SetRigidbodyOnCollision::conditionalPointsMask)
        .field("minVelocityToConditionalPoints", &SetRigidbodyOnCollision::minVelocityToConditionalPoints)
        .field("isKinematicAfterCollision", &SetRigidbodyOnCollision::isKinematicAfterCollision)
        .field("useGravityAfterCollision", &SetRigidbodyOnCollision::useGravityAfterCollision)
        .field("objectRigidbodyToChange", &SetRigidbodyOnCollision::objectRigidbodyToChange)
        .method("reset", &SetRigidbodyOnCollision::reset);
}

void SetRigidbodyOnCollision::onStart() {
    // If there is no body here either, the reference stays empty and no collision sets anything
    // off.
    if (!objectRigidbodyToChange) objectRigidbodyToChange = sibling<Body>();
}

bool SetRigidbodyOnCollision::isSetOffBy(const Collision& collision) const {
    // Contacts made before the scene is initialized are ignored and do not use up the one hit.
    if (!objectRigidbodyToChange || doneChanges || !GameState::Instance()->initializedScene) return false;
    const int layer = collision.object.layer();
    // The limit itself is not fast enough: with the default of 3, a contact at 3 does not count on
    // a conditional layer while one at 3.5 does. Instant layers count at any speed.
    const bool fast = glm::length(collision.relativeVelocity) > minVelocityToConditionalPoints;
    return instantPointsMask.contains(layer) || (fast && conditionalPointsMask.contains(layer));
}

void SetRigidbodyOnCollision::baseOnCollisionEnter(const Collision& collision) {
    if (!isSetOffBy(collision)) return;
    doneChanges = true;
    objectRigidbodyToChange->setKinematic(isKinematicAfterCollision);
    objectRigidbodyToChange->setUsesGravity(useGravityAfterCollision);
}

void SetRigidbodyOnCollision::reset() {
    // The hit is made available again even when there is no body to hold.
    doneChanges = false;
    if (!objectRigidbodyToChange) return;
    // The held state is fixed and does not depend on the settings for after the collision.
    objectRigidbodyToChange->setUsesGravity(false);
    objectRigidbodyToChange->setKinematic(true);
}

void SetRigidbodyOnCollisionExtended::describe(Type<SetRigidbodyOnCollisionExtended>& type) {
    type.inherit<SetRigidbodyOnCollision>()
        .field("changeParent", &SetRigidbodyOnCollisionExtended::changeParent)
        .field("newParent", &SetRigidbodyOnCollisionExtended::newParent)
        .field("callObjects", &SetRigidbodyOnCollisionExtended::callObjects)
        .method("callAllObjects", &SetRigidbodyOnCollisionExtended::callAllObjects)
        .method("forceChangeParentToRoot", &SetRigidbodyOnCollisionExtended::forceChangeParentToRoot);
}

void SetRigidbodyOnCollisionExtended::validate() const {
    // The messages are checked along with the component's other settings, ahead of any hit that
    // would send them.
    checkMessages(callObjects);
}

void SetRigidbodyOnCollisionExtended::onCollisionEnter(const Collision& collision) {
    // Without this test each contact would change the parent and send the messages again, as only
    // the base class looks at doneChanges.
    if (!isSetOffBy(collision)) return;
    if (changeParent) object().setParent(newParent);
    callAllObjects();
    // The base repeats the test, so a body that a message has just removed is not touched. Until
    // this call doneChanges is still false.
    baseOnCollisionEnter(collision);
}

void SetRigidbodyOnCollisionExtended::callAllObjects() {
    sendToAll(callObjects, object());
}

}  // namespace qm
