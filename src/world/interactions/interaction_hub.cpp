/*
 * Looks up cut-scene points by index and checks the authored messages.
 */
#include "world/interactions/interaction_hub.h"

#include "platform/scene/type.h"

namespace qm {

void InteractionHub::describe(Type<InteractionHub>& type) {
    type.field("interactionPositions", &InteractionHub::interactionPositions)
        .field("eventReceivers", &InteractionHub::eventReceivers);
}

bool InteractionHub::take(Ref<InteractionHub> hub, int index, Ref<Object>& point) {
    // With three entries, index 2 is taken, while -1 and 3 leave the caller's own point untouched.
    if (!hub || index < 0 || index >= std::ssize(hub->interactionPositions)) return false;
    point = hub->interactionPositions[index];
    return true;
}

void InteractionHub::validate() const {
    for (const EventReceiverData& entry : eventReceivers) checkMessage(entry.receiver, entry.method);
}

}  // namespace qm
