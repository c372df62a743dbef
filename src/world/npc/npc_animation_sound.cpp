/*
 * Plays a character's clap, hit and bark sounds on request, through its AudioSource or, when it
 * has none, at its position.
 */
#include "world/npc/npc_animation_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {

void NPCAnimationSound::describe(Type<NPCAnimationSound>& type) {
    type.field("clapSound", &NPCAnimationSound::clapSound)
        .field("hitSound", &NPCAnimationSound::hitSound)
        .field("barkSound", &NPCAnimationSound::barkSound)
        .field("audioSource_", &NPCAnimationSound::audioSource_)
        .method("playClapSound", &NPCAnimationSound::playClapSound)
        .method("playHitSound", &NPCAnimationSound::playHitSound)
        .method("playBarkSound", &NPCAnimationSound::playBarkSound);
}

void NPCAnimationSound::onStart() {
    // An authored source takes precedence over the one on the same object.
    if (!audioSource_) audioSource_ = sibling<AudioSource>();
}

void NPCAnimationSound::playBarkSound() {
    // A bark is dropped while the component is switched off.
    if (enabled()) play(barkSound);
}

void NPCAnimationSound::play(const AnimationSoundSerialized& sound) const {
    // Both branches play the same sound; only the place it comes from differs.
    if (audioSource_) return CharacterSounds::playCustomSound(sound, *audioSource_);
    CharacterSounds::playCustomSound(sound, object().position());
}

}  // namespace qm
