/*
 * Carries out the events whose work is done at the fire: a clip, a sound, a switch, a message. The
 * `describe` functions bind the authored names to the fields, and `fire` acts on the affected
 * object. Without one, a sound still plays, and the other events do nothing.
 */
#include "platform/sequencer/cue_events.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/scene/type.h"

namespace qm {

void PlayClip::describe(Type<PlayClip>& type) {
    type.inherit<SequenceEvent>()
        .field("clip", &PlayClip::clip)
        .field("fade", &PlayClip::fade)
        .field("speed", &PlayClip::speed);
}

void PlayClip::fire() {
    const Ref<Animation> animation = affectedObject() ? affectedObject()->get<Animation>() : nullptr;
    if (!animation) return;
    animation->setSpeed(clip, speed);
    animation->crossFade(clip, fade);
}

void PlayClip::validate() const {
    SequenceEvent::validate();
    // Nothing to check here, since `fire` does nothing without an object either.
    if (!affectedObject()) return;
    const Ref<Animation> animation = affectedObject()->get<Animation>();
    if (!animation || !animation->has(clip)) {
        throw std::invalid_argument(fmt::format("'{}' has no clip '{}'", affectedObject()->name(), clip));
    }
}

void PlaySound::describe(Type<PlaySound>& type) {
    type.inherit<SequenceEvent>().field("sound", &PlaySound::sound).field("volume", &PlaySound::volume);
}

void PlaySound::fire() {
    // A volume of 0.5 under an effects volume of 0.8 plays at 0.4.
    const float level = volume * audio().effectsVolume();
    affectedObject() ? audio().playOn(*affectedObject(), sound, level) : audio().play(sound, level);
}

void ActivateObject::describe(Type<ActivateObject>& type) {
    type.inherit<SequenceEvent>().field("active", &ActivateObject::active);
}

void ActivateObject::fire() {
    if (!affectedObject()) return;
    // Must be read before the switch, or `undo` would restore the new state.
    wasActive = affectedObject()->activeSelf();
    affectedObject()->setActive(active);
}

void ActivateObject::end() {
    // The sequence also ends events without a duration, straight after their fire; undoing those
    // would cancel a switch meant to stay.
    if (duration() > 0) undo();
}

void ActivateObject::undo() {
    // A rewind of a running event gets here twice, through `end` and directly; both calls set the
    // same state.
    if (affectedObject()) affectedObject()->setActive(wasActive);
}

void MessageObject::describe(Type<MessageObject>& type) {
    type.inherit<SequenceEvent>().field("method", &MessageObject::method).field("argument", &MessageObject::argument);
}

void MessageObject::fire() {
    if (affectedObject()) affectedObject()->sendMessage(method, argument);
}

void MessageObject::validate() const {
    SequenceEvent::validate();
    checkMessage(affectedObject(), method);
}

}  // namespace qm
