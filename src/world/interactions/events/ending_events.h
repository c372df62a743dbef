#pragma once

#include "world/interactions/events/interaction_event.h"

// The two ways in which a cut-scene ends its spot.
namespace qm {

/// Ends the spot, with its texts, rewards and points.
class CustomEndSequence : public InteractionEvent {
public:
    static void describe(Type<CustomEndSequence>& type);

    void fire() override;
};

/// Ends the spot, but keeps its `objectToDisappear` until the event is over.
class FinishInteractionOnly : public InteractionEvent {
public:
    static void describe(Type<FinishInteractionOnly>& type);

    void fire() override;
    void end() override;

private:
    Ref<Object> tmpObjectToDisappear;
};

}  // namespace qm
