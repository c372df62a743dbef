/*
 * Turns a contact on an accepted layer into a collected key. The contact is counted on the
 * spawner, reported to the receivers, followed by clearing leftovers and activating the
 * interaction, and ends with the key destroying itself.
 */
#include "world/quests/key_collision.h"

#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "state/static_helpers.h"
#include "world/interactions/interaction.h"
#include "world/pickups/random_spawner.h"

namespace qm {

void KeyCollision::describe(Type<KeyCollision>& type) {
    type.field("collisionMask", &KeyCollision::collisionMask)
        .field("eventReceiver", &KeyCollision::eventReceiver)
        .field("methodName", &KeyCollision::methodName)
        .field("keyInteraction", &KeyCollision::keyInteraction)
        .field("otherObjectsToCall", &KeyCollision::otherObjectsToCall)
        .field("spawner", &KeyCollision::spawner)
        .field("objectsToDestroyOnCollect", &KeyCollision::objectsToDestroyOnCollect);
}

void KeyCollision::validate() const {
    checkMessage(eventReceiver, methodName);
    for (const EventReceiverData& entry : otherObjectsToCall) checkMessage(entry.receiver, entry.method);
}

void KeyCollision::onTriggerEnter(Collider& other) {
    // A key already marked for destruction ignores further contacts, so one key is not counted or
    // reported twice.
    if (doomed() || !collisionMask.contains(other.object().layer())) return;
    // The parent is searched only on an accepted contact, and an authored spawner takes
    // precedence.
    if (!spawner && object().parent()) spawner = object().parent()->get<RandomSpawner>();
    if (spawner) spawner->addUsedCount(1);

    // Receivers are handed this object, which is why its own destruction comes last.
    StaticHelpers::SendCustomMessage(eventReceiver, methodName, object());
    for (const EventReceiverData& entry : otherObjectsToCall) {
        StaticHelpers::SendCustomMessage(entry.receiver, entry.method, object());
    }
    for (const Ref<Object>& leftover : objectsToDestroyOnCollect) {
        if (leftover) leftover->destroy();
    }
    if (keyInteraction) keyInteraction->activateInteraction();
    object().destroy();
}

}  // namespace qm
