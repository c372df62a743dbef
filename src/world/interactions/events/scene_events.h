#pragma once

#include "platform/sequencer/sequence_event.h"
#include "world/sounds/animation_sound_serialized.h"

// The events that reach out to the scene around a spot.
namespace qm {

class AudioSource;
class CameraEyes;
class InteractionHub;

/// Sends a message: the hub's when that lists any, else its own. Without a sender, the event's object is the argument.
class CallCustomMethod : public SequenceEvent {
public:
    static void describe(Type<CallCustomMethod>& type);

    void fire() override;
    void validate() const override;

private:
    Ref<InteractionHub> hub;
    int sendMessageIndex = -1;
    Ref<Object> eventReceiver;
    std::string methodName;
    Ref<Object> sender;
};

/// Plays a described sound: through a source if it has one, else at a point or at the event's own object.
class PlaySoundEffect : public SequenceEvent {
public:
    static void describe(Type<PlaySoundEffect>& type);

    void fire() override;
    void end() override;

private:
    Ref<InteractionHub> hub;
    int soundPositionIndex = -1;
    AnimationSoundSerialized sound;
    Ref<AudioSource> soundAudioSource;
    bool isLoop = false;
    bool endLoopOnEnd = false;  // only a loop through a source can be ended
    Ref<Object> soundPosition;
};

/// Opens or closes a set of eyes.
class WinkEyes : public SequenceEvent {
public:
    static void describe(Type<WinkEyes>& type);

    void fire() override;

private:
    bool shouldOpen = false;
    Ref<CameraEyes> eyes;
};

}  // namespace qm
