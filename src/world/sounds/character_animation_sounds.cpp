/*
 * Answers animation and message calls by playing the matching described sound where the object
 * stands at that moment. Each play method passes its own field to the position form of
 * `CharacterSounds::playCustomSound`, so clip, volume and pitch are drawn anew per call, scaled by
 * the effects settings and counted under the shared cap. The methods keep no state between calls
 * and need no order among themselves.
 */
#include "world/sounds/character_animation_sounds.h"

#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {

// Scene data and callers find the members by these strings, so a changed string cuts off whatever
// still uses the old one, while a member can be renamed freely.
void CharacterAnimationSounds::describe(Type<CharacterAnimationSounds>& type) {
    type.field("scratchSound", &CharacterAnimationSounds::scratchSound)
        .field("scratchShortSound", &CharacterAnimationSounds::scratchShortSound)
        .field("crySound", &CharacterAnimationSounds::crySound)
        .field("jumpSound", &CharacterAnimationSounds::jumpSound)
        .field("landSound", &CharacterAnimationSounds::landSound)
        .field("swipeSound", &CharacterAnimationSounds::swipeSound)
        .field("barkSound", &CharacterAnimationSounds::barkSound)
        .method("playCrySound", &CharacterAnimationSounds::playCrySound)
        .method("playScratchShortSound", &CharacterAnimationSounds::playScratchShortSound)
        .method("playScratchSound", &CharacterAnimationSounds::playScratchSound)
        .method("playJumpSound", &CharacterAnimationSounds::playJumpSound)
        .method("playLandSound", &CharacterAnimationSounds::playLandSound)
        .method("playSwipeSound", &CharacterAnimationSounds::playSwipeSound)
        .method("playBarkSound", &CharacterAnimationSounds::playBarkSound);
}

// The position is passed by value, so a sound already begun does not follow the object.
void CharacterAnimationSounds::playCrySound() {
    CharacterSounds::playCustomSound(crySound, object().position());
}

void CharacterAnimationSounds::playScratchShortSound() {
    CharacterSounds::playCustomSound(scratchShortSound, object().position());
}

void CharacterAnimationSounds::playScratchSound() {
    CharacterSounds::playCustomSound(scratchSound, object().position());
}

void CharacterAnimationSounds::playJumpSound() {
    CharacterSounds::playCustomSound(jumpSound, object().position());
}

void CharacterAnimationSounds::playLandSound() {
    CharacterSounds::playCustomSound(landSound, object().position());
}

void CharacterAnimationSounds::playSwipeSound() {
    CharacterSounds::playCustomSound(swipeSound, object().position());
}

void CharacterAnimationSounds::playBarkSound() {
    CharacterSounds::playCustomSound(barkSound, object().position());
}

}  // namespace qm
