#pragma once

#include <string>

#include "platform/audio/sound.h"
#include "platform/sequencer/sequence_event.h"

// The events that do one thing at their fire.
namespace qm {

/// Fades to a clip of the affected object's `Animation`.
class PlayClip : public SequenceEvent {
public:
    static void describe(Type<PlayClip>& type);

    void fire() override;
    void validate() const override;

private:
    std::string clip;
    float fade = 0.15f;
    float speed = 1;
};

/// Plays an effect on the affected object, or everywhere when there is none.
class PlaySound : public SequenceEvent {
public:
    static void describe(Type<PlaySound>& type);

    void fire() override;

private:
    Sound sound;
    float volume = 1;
};

/// Switches the affected object on or off: for good, or for the event's duration when it has one.
class ActivateObject : public SequenceEvent {
public:
    static void describe(Type<ActivateObject>& type);

    void fire() override;
    void end() override;
    void undo() override;

private:
    bool active = true;
    bool wasActive = false;
};

/// Sends a message to the affected object.
class MessageObject : public SequenceEvent {
public:
    static void describe(Type<MessageObject>& type);

    void fire() override;
    void validate() const override;

private:
    std::string method;
    Value argument;
};

}  // namespace qm
