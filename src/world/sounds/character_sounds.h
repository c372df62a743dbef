#pragma once

#include "platform/scene/component.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class AudioSource;

/// Lets a character make a sound every now and then. Its static functions are how everything plays a described sound.
class CharacterSounds : public Component {
public:
    static void describe(Type<CharacterSounds>& type);

    /// Capped under `GAMESounds::CAPPED_ID`. This and the form on an object scale by the effects volume and pitch.
    static void playCustomSound(const AnimationSoundSerialized& sound, Vec3 soundPosition);
    static void playCustomSound(const AnimationSoundSerialized& sound, Object& object);
    static void playCustomSound(const AnimationSoundSerialized& sound, AudioSource& source);
    /// Loops until the object is destroyed.
    static void playCustomSoundLoop(const AnimationSoundSerialized& sound, AudioSource& source);
    static void playCustomSoundLoop(const AnimationSoundSerialized& sound, Object& object);

    void playSoundInvoke();

    AnimationSoundSerialized regularSounds;
    bool playRegularSound = false;
    bool randomSoundFrequency = true;
    float minPeriodBetweenSounds = 10;
    float maxPeriodBetweenSounds = 20;
    bool requireActiveGameplay = true;

private:
    void onStart() override;
    void scheduleNext();
};

}  // namespace qm
