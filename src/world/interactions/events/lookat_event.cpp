/*
 * Blends an object's rotation from where it stood when the event fired towards a target, then
 * back. `fire()` records the starting rotation, `process()` only stores the elapsed time, and
 * `onLateFrame()` applies the rotation that `weight()` gives for that time.
 */
#include "world/interactions/events/lookat_event.h"

#include "platform/scene/type.h"
#include "world/interactions/interaction_hub.h"

namespace qm {

void LookatEvent::describe(Type<LookatEvent>& type) {
    type.inherit<SequenceEvent>()
        .field("hub", &LookatEvent::hub)
        .field("objectToLookAtIndex", &LookatEvent::objectToLookAtIndex)
        .field("objectToLookAt", &LookatEvent::objectToLookAt)
        .field("inCurve", &LookatEvent::inCurve)
        .field("outCurve", &LookatEvent::outCurve)
        .field("lookAtTime", &LookatEvent::lookAtTime)
        .field("revertRotationAfterFinished", &LookatEvent::revertRotationAfterFinished);
}

void LookatEvent::fire() {
    InteractionHub::take(hub, objectToLookAtIndex, objectToLookAt);
    if (!affectedObject()) return;
    sourceOrientation = previousRotation = affectedObject()->rotation();
    shouldLookAt = static_cast<bool>(objectToLookAt);
}

void LookatEvent::process(float elapsed) {
    timeFromStart = elapsed;
}

void LookatEvent::end() {
    // Cleared so that no later frame turns the object away from the restored rotation.
    shouldLookAt = false;
    undo();
}

void LookatEvent::undo() {
    if (revertRotationAfterFinished && affectedObject()) affectedObject()->setRotation(previousRotation);
}

float LookatEvent::weight() const {
    // With the default curves and hold, the turn lasts until 1, the hold until 3, and at 3.5
    // `outCurve` is read at 0.5.
    const float turnedAt = inCurve.endTime();
    if (timeFromStart <= turnedAt) return inCurve.at(timeFromStart);
    return timeFromStart < turnedAt + lookAtTime ? 1 : outCurve.at(timeFromStart - turnedAt - lookAtTime);
}

void LookatEvent::onLateFrame() {
    const Ref<Object> looker = affectedObject();
    if (!shouldLookAt || !looker || !objectToLookAt) return;
    const Quat looking = lookRotation(objectToLookAt->position() - looker->position());
    // Starts from the stored orientation, not the current one, so the weight does not compound
    // from frame to frame.
    looker->setRotation(slerp(sourceOrientation, looking, weight()));
}

}  // namespace qm
