#pragma once

#include <optional>

#include "platform/sequencer/sequence_event.h"

namespace qm {

class Interaction;

/// A cut-scene event that deals with the spot whose cut-scene it is.
class InteractionEvent : public SequenceEvent {
public:
    static void describe(Type<InteractionEvent>& type);

    /// A spot does this as it plays its cut-scene. An event that belongs to none deals with the active spot.
    void belongTo(Ref<Interaction> spot) { ownSpot = spot; }

protected:
    Ref<Interaction> spot() const;
    /// Empty once the spot has been stopped: its cut-scene plays on, but must not end or pay another.
    Ref<Interaction> runningSpot() const;

private:
    std::optional<Ref<Interaction>> ownSpot;
};

}  // namespace qm
