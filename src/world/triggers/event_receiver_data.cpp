/*
 * Ties the parts of a message entry to the names scene data uses for them.
 */
#include "world/triggers/event_receiver_data.h"

#include "platform/scene/type.h"

namespace qm {

void EventReceiverData::describe(Record<EventReceiverData>& record) {
    record.field("receiver", &EventReceiverData::receiver)
        .field("method", &EventReceiverData::method)
        .field("sender", &EventReceiverData::sender);
}

}  // namespace qm
