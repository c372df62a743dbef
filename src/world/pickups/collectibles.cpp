/*
 * Reacts to a touch by dooming its object and, if asked to, by sending a named message with that
 * object as the argument.
 */
#include "world/pickups/collectibles.h"

#include "platform/scene/type.h"

namespace qm {

void Collectibles::describe(Type<Collectibles>& type) {
    type.field("destroyOnTouch", &Collectibles::destroyOnTouch)
        .field("customMethod", &Collectibles::customMethod)
        .field("target", &Collectibles::target)
        .field("functionName", &Collectibles::functionName)
        .field("includeChildren", &Collectibles::includeChildren)
        .field("singleTouch", &Collectibles::singleTouch)
        .field("collected", &Collectibles::collected);
}

void Collectibles::processCollision() {
    // Covers collisions and triggers alike. A scene may also set collected beforehand, which makes
    // the object ignore touches.
    if (singleTouch && collected) return;
    collected = true;
    // The object lasts until the frame ends, so Send() can still use it.
    if (destroyOnTouch) object().destroy();
    if (customMethod) Send();
}

void Collectibles::Send() {
    if (functionName.empty()) return;
    if (!target) target = object();
    if (includeChildren) {
        target->sendMessageDown(functionName, object());
    } else {
        target->sendMessage(functionName, object());
    }
}

}  // namespace qm
