/*
 * Turns a described sound into a playing one and runs a character's repeating sound. The static
 * functions each draw clip, volume and pitch once and pass them to the audio system, differing in
 * where the sound is heard and whether it loops. The repeating part is a chain: `onStart` plans
 * the first sound, and `playSoundInvoke` plans the next each time it runs.
 */
#include "world/sounds/character_sounds.h"

#include "flow/game_state.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "world/sounds/game_sounds.h"

namespace qm {

void CharacterSounds::describe(Type<CharacterSounds>& type) {
    type.field("regularSounds", &CharacterSounds::regularSounds)
        .field("playRegularSound", &CharacterSounds::playRegularSound)
        .field("randomSoundFrequency", &CharacterSounds::randomSoundFrequency)
        .field("minPeriodBetweenSounds", &CharacterSounds::minPeriodBetweenSounds)
        .field("maxPeriodBetweenSounds", &CharacterSounds::maxPeriodBetweenSounds)
        .field("requireActiveGameplay", &CharacterSounds::requireActiveGameplay)
        .method("playSoundInvoke", &CharacterSounds::playSoundInvoke);
}

// Drawn and global values multiply: a drawn volume of 0.5 with an effects volume of 0.8 plays at
// 0.4.
void CharacterSounds::playCustomSound(const AnimationSoundSerialized& sound, Vec3 soundPosition) {
    const auto [clip, volume, pitch] = sound.draw();
    audio().playCapped(clip, GAMESounds::CAPPED_ID, soundPosition, volume * audio().effectsVolume(),
                       pitch * audio().effectsPitch());
}

void CharacterSounds::playCustomSound(const AnimationSoundSerialized& sound, Object& object) {
    const auto [clip, volume, pitch] = sound.draw();
    audio().playOn(object, clip, volume * audio().effectsVolume(), pitch * audio().effectsPitch());
}

void CharacterSounds::playCustomSound(const AnimationSoundSerialized& sound, AudioSource& source) {
    const auto [clip, volume, pitch] = sound.draw();
    audio().playOn(source, clip, volume, pitch);
}

// The draw happens once, before the loop begins, so a random clip or pitch stays the same for
// every round.
void CharacterSounds::playCustomSoundLoop(const AnimationSoundSerialized& sound, AudioSource& source) {
    const auto [clip, volume, pitch] = sound.draw();
    audio().loopOn(source, clip, volume, pitch);
}

void CharacterSounds::playCustomSoundLoop(const AnimationSoundSerialized& sound, Object& object) {
    const auto [clip, volume, pitch] = sound.draw();
    audio().loopOn(object, clip, volume, pitch);
}

void CharacterSounds::onStart() {
    if (playRegularSound) scheduleNext();
}

void CharacterSounds::playSoundInvoke() {
    const Ref<GameState> state = GameState::Instance();
    if (!requireActiveGameplay || (state->initializedScene && !state->cinematicAcive)) {
        playCustomSound(regularSounds, object().position());
    }
    // Planned even when the sound was held back; otherwise one cinematic would end the chain for
    // good.
    scheduleNext();
}

void CharacterSounds::scheduleNext() {
    float delay = maxPeriodBetweenSounds;
    // With the defaults, a draw of 0.25 gives 20 - 0.25 * 10 = 17.5.
    if (randomSoundFrequency) delay -= rng().value() * (maxPeriodBetweenSounds - minPeriodBetweenSounds);
    invoke(&CharacterSounds::playSoundInvoke, delay);
}

}  // namespace qm
