/*
 * Sends the entries of a list in order, one for each sendMessage call, and ignores calls after the
 * last.
 */
#include "world/npc/scripting/animation_event_signals.h"

#include "platform/scene/type.h"
#include "state/static_helpers.h"

namespace qm {

void AnimationEventSignals::ReceiverData::describe(Record<ReceiverData>& record) {
    record.field("receiver", &ReceiverData::receiver).field("method", &ReceiverData::method);
}

void AnimationEventSignals::describe(Type<AnimationEventSignals>& type) {
    type.field("receiverData", &AnimationEventSignals::receiverData)
        .method("sendMessage", &AnimationEventSignals::sendMessage);
}

void AnimationEventSignals::validate() const {
    for (const ReceiverData& entry : receiverData) checkMessage(entry.receiver, entry.method);
}

void AnimationEventSignals::sendMessage() {
    // The index starts at -1: with two entries, the first two calls send 0 and 1 and the third
    // returns. It advances before sending, so a receiver that calls back gets the next entry.
    if (currentMessage + 1 >= std::ssize(receiverData)) return;
    const ReceiverData& entry = receiverData[++currentMessage];
    StaticHelpers::SendCustomMessage(entry.receiver, entry.method, object());
}

}  // namespace qm
