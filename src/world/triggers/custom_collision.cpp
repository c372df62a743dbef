/*
 * Filters collisions by switch, layer and tag, then sends one main message and a list of others.
 * `processCustomCollision` does the sending and is also open to direct calls, which pass none of
 * the filters.
 */
#include "world/triggers/custom_collision.h"

#include "platform/physics/collision.h"
#include "platform/scene/type.h"
#include "world/triggers/receivers.h"

namespace qm {

void CustomCollision::describe(Type<CustomCollision>& type) {
    type.field("collisionMask", &CustomCollision::collisionMask)
        .field("tagRequired", &CustomCollision::tagRequired)
        .field("tagIfRequired", &CustomCollision::tagIfRequired)
        .field("eventReceiver", &CustomCollision::eventReceiver)
        .field("methodName", &CustomCollision::methodName)
        .field("otherObjectsToCall", &CustomCollision::otherObjectsToCall)
        .field("isActive", &CustomCollision::isActive)
        .method("processCustomCollision", &CustomCollision::processCustomCollision)
        .method("disableCustomCollision", &CustomCollision::disableCustomCollision)
        .method("enableCustomCollision", &CustomCollision::enableCustomCollision);
}

void CustomCollision::validate() const {
    checkMessage(eventReceiver, methodName);
    checkMessages(otherObjectsToCall);
}

void CustomCollision::onCollisionEnter(const Collision& collision) {
    const Object& other = collision.collider.object();
    // The component's own enabled state and `isActive` are separate switches, and both must be on.
    // The layer tested is that of the object that hit, not of this one.
    if (!enabled() || !isActive || !collisionMask.contains(other.layer())) return;
    if (!tagRequired || other.tag() == tagIfRequired) processCustomCollision();
}

// The main receiver comes first, then the list in its order; all get this object as the argument.
void CustomCollision::processCustomCollision() {
    StaticHelpers::SendCustomMessage(eventReceiver, methodName, object());
    sendToAll(otherObjectsToCall, object());
}

}  // namespace qm
