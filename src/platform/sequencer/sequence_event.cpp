/*
 * Binds the timing and target that all sequence events share to their authored names, and rejects
 * negative times in validation.
 */
#include "platform/sequencer/sequence_event.h"

#include "platform/scene/type.h"

namespace qm {

void SequenceEvent::describe(Type<SequenceEvent>& type) {
    type.field("at", &SequenceEvent::begin).field("for", &SequenceEvent::length).field("on", &SequenceEvent::affected);
}

void SequenceEvent::validate() const {
    if (begin < 0 || length < 0) throw std::invalid_argument("`at` and `for` cannot be negative");
}

}  // namespace qm
