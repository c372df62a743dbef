#pragma once

#include "character/animation/interaction_animations.h"
#include "platform/sequencer/sequence_event.h"

// The events that play the dog's own clips and sounds.
namespace qm {

/// Plays one of the dog's actions. Eating and scratching are stretched to fill the event.
class PlayCatAnimation : public SequenceEvent {
public:
    static void describe(Type<PlayCatAnimation>& type);

    void fire() override;
    void end() override;

private:
    void playEatMiddle();
    void playEatEnd();
    void playScratchMiddle();
    void playScratchEnd();
    float timeLeft() const;

    InteractionAnimations::AnimationType animationType = InteractionAnimations::AnimationType::eat;
    std::string clip;  // any clip of the dog, in place of the action
    double startTime = 0;
};

/// Lets the dog walk or climb on the spot at a speed, or stand at speed 0.
class PlayMoveAnimation : public SequenceEvent {
public:
    static void describe(Type<PlayMoveAnimation>& type);

    void fire() override;

private:
    float speed = 0;
    bool shouldClimb = false;
};

/// Stops the dog's clips.
class EndAllAnimations : public SequenceEvent {
public:
    static void describe(Type<EndAllAnimations>& type);

    void fire() override;
};

/// The dog's cry (`start`) or its scratching (`scratch`).
class PlayCharacterSound : public SequenceEvent {
public:
    static void describe(Type<PlayCharacterSound>& type);

    void fire() override;

private:
    InteractionAnimations::AnimationType soundType = InteractionAnimations::AnimationType::eat;
};

}  // namespace qm
