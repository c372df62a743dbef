/*
 * Adds the sequence and its concrete events to the registry; the bases `SequenceEvent` and
 * `MotionEvent` are not registered themselves.
 */
#include "platform/sequencer/types.h"

#include "platform/scene/type.h"
#include "platform/sequencer/cue_events.h"
#include "platform/sequencer/motion_events.h"
#include "platform/sequencer/sequence.h"

namespace qm {

void registerSequencerTypes(TypeRegistry& types) {
    types.add<Sequence, MoveObject, TurnObject, ScaleObject, MatchObject, AimObject, PlayClip, PlaySound,
              ActivateObject, MessageObject>();
}

}  // namespace qm
