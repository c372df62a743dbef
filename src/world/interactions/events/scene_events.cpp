/*
 * Events that send a message, play a sound or move a set of eyes when they fire. The first two can
 * draw on a hub: a hub that lists receivers replaces the event's own message, and a sound position
 * taken from the hub replaces the event's own audio source. Only the sound event has work to do at
 * its end, where it may stop its loop.
 */
#include "world/interactions/events/scene_events.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/type.h"
#include "state/static_helpers.h"
#include "world/interactions/interaction_hub.h"
#include "world/npc/camera_eyes.h"
#include "world/sounds/character_sounds.h"

namespace qm {

void CallCustomMethod::describe(Type<CallCustomMethod>& type) {
    type.inherit<SequenceEvent>()
        .field("hub", &CallCustomMethod::hub)
        .field("sendMessageIndex", &CallCustomMethod::sendMessageIndex)
        .field("eventReceiver", &CallCustomMethod::eventReceiver)
        .field("methodName", &CallCustomMethod::methodName)
        .field("sender", &CallCustomMethod::sender);
}

void CallCustomMethod::fire() {
    EventReceiverData message{eventReceiver, methodName, sender};
    if (hub && !hub->eventReceivers.empty()) {
        // A hub with a list is binding: an index outside it, such as the default -1, sends nothing
        // and does not fall back to the event's own message.
        if (sendMessageIndex < 0 || sendMessageIndex >= std::ssize(hub->eventReceivers)) return;
        EventReceiverData& entry = hub->eventReceivers[sendMessageIndex];
        // `entry` is a reference, so the default sender is stored in the hub and is still there
        // the next time this entry is sent.
        if (!entry.sender) entry.sender = object();
        message = entry;
    }
    StaticHelpers::SendCustomMessage(message.receiver, message.method, message.sender ? *message.sender : object());
}

void CallCustomMethod::validate() const {
    SequenceEvent::validate();
    checkMessage(eventReceiver, methodName);
}

void PlaySoundEffect::describe(Type<PlaySoundEffect>& type) {
    type.inherit<SequenceEvent>()
        .field("hub", &PlaySoundEffect::hub)
        .field("soundPositionIndex", &PlaySoundEffect::soundPositionIndex)
        .field("sound", &PlaySoundEffect::sound)
        .field("soundAudioSource", &PlaySoundEffect::soundAudioSource)
        .field("isLoop", &PlaySoundEffect::isLoop)
        .field("endLoopOnEnd", &PlaySoundEffect::endLoopOnEnd)
        .field("soundPosition", &PlaySoundEffect::soundPosition);
}

void PlaySoundEffect::fire() {
    if (InteractionHub::take(hub, soundPositionIndex, soundPosition)) {
        // A position from the hub also decides the source: one set on the event is dropped, even
        // if the new object has none.
        soundAudioSource = soundPosition ? soundPosition->get<AudioSource>() : nullptr;
    }
    Object& place = soundPosition ? *soundPosition : object();
    if (soundAudioSource && isLoop) {
        CharacterSounds::playCustomSoundLoop(sound, *soundAudioSource);
    } else if (soundAudioSource) {
        CharacterSounds::playCustomSound(sound, *soundAudioSource);
    } else if (isLoop) {
        CharacterSounds::playCustomSoundLoop(sound, place);
    } else {
        // A single sound is given just a position, while the loop above is given the object
        // itself.
        CharacterSounds::playCustomSound(sound, place.position());
    }
}

void PlaySoundEffect::end() {
    if (endLoopOnEnd && isLoop && soundAudioSource) audio().stop(*soundAudioSource);
}

void WinkEyes::describe(Type<WinkEyes>& type) {
    type.inherit<SequenceEvent>().field("shouldOpen", &WinkEyes::shouldOpen).field("eyes", &WinkEyes::eyes);
}

void WinkEyes::fire() {
    if (eyes) shouldOpen ? eyes->openEyes() : eyes->closeEyes();
}

}  // namespace qm
