#include "world/sounds/character_animation_sounds.h"

#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {

void CharacterAnimationSounds::describe(Type<CharacterAnimationSounds>& type) {
    type.field("scratchSound", &CharacterAnimationSounds::scratchSound)
        .field("scratchShortSound", &CharacterAnimationSounds::scratchShortSound)
        .field("crySound", &CharacterAnimationSounds::crySound)
        .method("playCrySound", &CharacterAnimationSounds::playCrySound)
        .method("playScratchShortSound", &CharacterAnimationSounds::playScratchShortSound)
        .method("playScratchSound", &CharacterAnimationSounds::playScratchSound);
}

void CharacterAnimationSounds::playCrySound() {
    CharacterSounds::playCustomSound(crySound, object().position());
}

void CharacterAnimationSounds::playScratchShortSound() {
    CharacterSounds::playCustomSound(scratchShortSound, object().position());
}

void CharacterAnimationSounds::playScratchSound() {
    CharacterSounds::playCustomSound(scratchSound, object().position());
}

}  // namespace qm
