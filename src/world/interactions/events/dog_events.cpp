/*
 * Sequence events that reach the dog through the interaction controller and start its clips or
 * sounds when they fire. When the controller or what it should supply is missing, nothing is
 * played. Eating and scratching run as a chain: the start clip plays at once, and what each play
 * call returns is the delay before the next stage. Ending the event cancels a stage that is still
 * waiting.
 */
#include "world/interactions/events/dog_events.h"

#include "character/animation/animation_manager.h"
#include "character/animation/interaction_animation_manager.h"
#include "platform/scene/type.h"
#include "world/interactions/interaction_controller.h"
#include "world/sounds/character_animation_sounds.h"

namespace qm {
namespace {

using AnimationType = InteractionAnimations::AnimationType;

constexpr float FADE_SECONDS = 0.1f;

Ref<InteractionAnimationManager> dogClips() {
    const Ref<InteractionController> controller = InteractionController::Instance();
    return controller ? controller->InteractionAnimationManager() : nullptr;
}

}  // namespace

void PlayCatAnimation::describe(Type<PlayCatAnimation>& type) {
    type.inherit<SequenceEvent>()
        .field("animationType", &PlayCatAnimation::animationType)
        .field("clip", &PlayCatAnimation::clip);
}

void PlayCatAnimation::fire() {
    startTime = Time::now();
    const Ref<InteractionAnimationManager> dog = dogClips();
    if (!dog) return;
    // A named clip wins over `animationType` and plays alone, with no later stage.
    if (!clip.empty()) return dog->playClip(clip);
    switch (animationType) {
        case AnimationType::eat:
            // For a 3 second event whose start call returns 0.5, the middle stage begins at 0.5
            // and is handed the 2.5 seconds left.
            return invoke(&PlayCatAnimation::playEatMiddle, dog->playEatStartAnimation(FADE_SECONDS, duration()));
        case AnimationType::scratch:
            return invoke(&PlayCatAnimation::playScratchMiddle,
                          dog->playScratchStartAnimation(FADE_SECONDS, duration()));
        case AnimationType::start: return dog->playStartAnimation();
        case AnimationType::sleep: return dog->playSleepAnimation();
        case AnimationType::hit: return dog->playHitAnimation();
    }
}

void PlayCatAnimation::end() {
    // Without this, an event cut short would still start its middle or closing clip later.
    cancelInvoke();
}

float PlayCatAnimation::timeLeft() const {
    // Subtracts in double and narrows afterwards, so a large clock value does not cost precision
    // in the small difference.
    return duration() - static_cast<float>(Time::now() - startTime);
}

void PlayCatAnimation::playEatMiddle() {
    invoke(&PlayCatAnimation::playEatEnd, dogClips()->playEatAnimation(true, timeLeft()));
}

void PlayCatAnimation::playEatEnd() {
    dogClips()->playEatEndAnimation(true, FADE_SECONDS);
}

void PlayCatAnimation::playScratchMiddle() {
    invoke(&PlayCatAnimation::playScratchEnd, dogClips()->playScratchAnimation(true, timeLeft()));
}

void PlayCatAnimation::playScratchEnd() {
    dogClips()->playScratchEndAnimation(true, FADE_SECONDS);
}

void PlayMoveAnimation::describe(Type<PlayMoveAnimation>& type) {
    type.inherit<SequenceEvent>()
        .field("speed", &PlayMoveAnimation::speed)
        .field("shouldClimb", &PlayMoveAnimation::shouldClimb);
}

void PlayMoveAnimation::fire() {
    const Ref<InteractionAnimationManager> dog = dogClips();
    if (!dog || !dog->getAnimationManager()) return;
    // Climbing is tested first, so a climb at speed 0 stays a climb and does not turn into the
    // idle clip.
    if (shouldClimb) {
        dog->getAnimationManager()->playClimbAnimation(speed, true);
    } else if (speed != 0) {
        dog->playMoveAnimation(speed);
    } else {
        dog->getAnimationManager()->playIdleAnimation();
    }
}

void EndAllAnimations::describe(Type<EndAllAnimations>& type) {
    type.inherit<SequenceEvent>();
}

void EndAllAnimations::fire() {
    if (const Ref<InteractionAnimationManager> dog = dogClips()) dog->endAllAnimations();
}

void PlayCharacterSound::describe(Type<PlayCharacterSound>& type) {
    type.inherit<SequenceEvent>().field("soundType", &PlayCharacterSound::soundType);
}

void PlayCharacterSound::fire() {
    const Ref<InteractionController> controller = InteractionController::Instance();
    const Ref<CharacterAnimationSounds> sounds = controller ? controller->CharacterAnimSounds() : nullptr;
    if (!sounds) return;
    // The other values, the default `eat` among them, make no sound.
    if (soundType == AnimationType::start) sounds->playCrySound();
    if (soundType == AnimationType::scratch) sounds->playScratchSound();
}

}  // namespace qm
