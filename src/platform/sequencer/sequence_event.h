#pragma once

#include "platform/scene/component.h"

namespace qm {

/// One entry of a cut-scene, on the object of its `Sequence` or below it. It is authored with `at` (when it fires, in
/// seconds), `for` (how long it lasts) and `on` (the object that it affects).
class SequenceEvent : public Component {
public:
    static void describe(Type<SequenceEvent>& type);

    float fireTime() const { return begin; }
    float duration() const { return length; }
    /// May be empty.
    Ref<Object> affectedObject() const { return affected; }

    // What the sequence calls. Every event that fires is processed at its full duration and then ended, however long
    // the frames are.

    virtual void fire() {}
    /// At the fire and in each frame while it lasts, with the time since the fire.
    virtual void process(float elapsed) {}
    virtual void end() {}
    /// The sequence is rewound after the event has fired.
    virtual void undo() {}

    void validate() const override;

protected:
    /// From 0 to 1; an event without a duration is complete at once.
    float progress(float elapsed) const { return length > 0 ? clamp01(elapsed / length) : 1; }

private:
    float begin = 0;
    float length = 0;
    Ref<Object> affected;
};

}  // namespace qm
