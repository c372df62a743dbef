#pragma once

#include "platform/sequencer/key_curve.h"
#include "platform/sequencer/sequence_event.h"

namespace qm {

class InteractionHub;

/// Turns the affected object towards another, holds it there and turns it back.
class LookatEvent : public SequenceEvent {
public:
    static void describe(Type<LookatEvent>& type);

    void fire() override;
    void process(float elapsed) override;
    void end() override;
    void undo() override;

private:
    void onLateFrame() override;
    float weight() const;

    Ref<InteractionHub> hub;
    int objectToLookAtIndex = 0;
    Ref<Object> objectToLookAt;
    KeyCurve inCurve{{{0, 0}, {1, 1}}};
    KeyCurve outCurve{{{0, 1}, {1, 0}}};
    float lookAtTime = 2;  // between the two curves
    bool revertRotationAfterFinished = false;

    Quat sourceOrientation = NO_ROTATION;
    Quat previousRotation = NO_ROTATION;
    bool shouldLookAt = false;
    float timeFromStart = 0;
};

}  // namespace qm
