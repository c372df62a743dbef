/*
 * Plays its sound through the given audio source, or on its own object when there is none, and
 * `playLoop` picks the looping form. A start by itself can be delayed; a call to `playSound` acts
 * at once.
 */
#include "world/sounds/play_simple_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {

void PlaySimpleSound::describe(Type<PlaySimpleSound>& type) {
    type.field("sound", &PlaySimpleSound::sound)
        .field("audioSource_", &PlaySimpleSound::audioSource_)
        .field("playLoop", &PlaySimpleSound::playLoop)
        .field("playOnStart", &PlaySimpleSound::playOnStart)
        .field("playDelay", &PlaySimpleSound::playDelay)
        .method("playSound", &PlaySimpleSound::playSound)
        .method("stopSound", &PlaySimpleSound::stopSound);
}

void PlaySimpleSound::onStart() {
    if (!playOnStart) return;
    if (playDelay > 0) {
        invoke(&PlaySimpleSound::playSound, playDelay);
    } else {
        playSound();
    }
}

void PlaySimpleSound::playSound() {
    // Generic so that the overload for an `AudioSource` or an `Object` is chosen by the type of
    // the target.
    const auto playOn = [this](auto& target) {
        if (playLoop) {
            CharacterSounds::playCustomSoundLoop(sound, target);
        } else {
            CharacterSounds::playCustomSound(sound, target);
        }
    };
    if (audioSource_) {
        playOn(*audioSource_);
    } else {
        playOn(object());
    }
}

void PlaySimpleSound::stopSound() {
    // Drops a delayed start that is still waiting, which would otherwise sound after the stop.
    cancelInvoke();
    if (audioSource_) {
        audioSource_->stop();
    } else {
        object().destroy();
    }
}

}  // namespace qm
