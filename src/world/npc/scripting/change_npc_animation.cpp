/*
 * Plays a new clip on a character when the conditions on its activity allow it, and can move on to
 * a second clip later. changeAnimation checks the conditions, and actualChangeAnimation stores the
 * Animation that the change back then uses, so a change back before any change does nothing.
 */
#include "world/npc/scripting/change_npc_animation.h"

#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "world/npc/npc_ai.h"
#include "world/sounds/character_sounds.h"

namespace qm {

void ChangeNPCAnimation::describe(Type<ChangeNPCAnimation>& type) {
    type.field("thisAI", &ChangeNPCAnimation::thisAI)
        .field("requireNPCActive", &ChangeNPCAnimation::requireNPCActive)
        .field("requireNPCInactive", &ChangeNPCAnimation::requireNPCInactive)
        .field("newClip", &ChangeNPCAnimation::newClip)
        .field("changeAfterDelayClip", &ChangeNPCAnimation::changeAfterDelayClip)
        .field("crossFade", &ChangeNPCAnimation::crossFade)
        .field("playSound", &ChangeNPCAnimation::playSound)
        .field("soundToPlay", &ChangeNPCAnimation::soundToPlay)
        .field("changeBack", &ChangeNPCAnimation::changeBack)
        .field("timeToChangeBack", &ChangeNPCAnimation::timeToChangeBack)
        .method("changeAnimation", &ChangeNPCAnimation::changeAnimation)
        .method("changeBackAnimation", &ChangeNPCAnimation::changeBackAnimation);
}

void ChangeNPCAnimation::changeAnimation() {
    // A missing character counts as inactive, so it passes requireNPCInactive and ends at the
    // warning below. With both requirements set, nothing is ever played.
    const bool active = thisAI && thisAI->enabled();
    if ((requireNPCActive && !active) || (requireNPCInactive && active) || newClip.empty()) return;
    actualChangeAnimation();
}

void ChangeNPCAnimation::actualChangeAnimation() {
    animationToChange = thisAI ? thisAI->animation_ : nullptr;
    if (!animationToChange) return logWarning("{}: there is no character with clips to change", object().path());
    // An unknown clip ends the change here, before the sound and the timer.
    if (!animationToChange->has(newClip)) return;
    show(newClip);
    if (playSound) CharacterSounds::playCustomSound(soundToPlay, object().position());
    // With a time of 0 or less the new clip is not followed by the other one.
    if (changeBack && timeToChangeBack > 0) invoke(&ChangeNPCAnimation::changeBackAnimation, timeToChangeBack);
}

void ChangeNPCAnimation::changeBackAnimation() {
    // Drops the pending timer, so a change back that is called early isn't repeated when the time
    // runs out.
    cancelInvoke();
    if (animationToChange) show(changeAfterDelayClip);
}

void ChangeNPCAnimation::show(const std::string& clip) {
    crossFade ? animationToChange->crossFade(clip) : animationToChange->play(clip);
}

}  // namespace qm
