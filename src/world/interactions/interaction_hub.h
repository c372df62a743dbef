#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "world/triggers/event_receiver_data.h"

namespace qm {

/// A table of points and messages that cut-scene events can name by index, in place of a reference of their own.
class InteractionHub : public Component {
public:
    static void describe(Type<InteractionHub>& type);

    /// Overwrites `point` with the hub's entry, if there is a hub and it has that index; true when it did.
    static bool take(Ref<InteractionHub> hub, int index, Ref<Object>& point);

    std::vector<Ref<Object>> interactionPositions;
    std::vector<EventReceiverData> eventReceivers;

private:
    void validate() const override;
};

}  // namespace qm
