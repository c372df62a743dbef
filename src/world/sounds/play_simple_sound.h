#pragma once

#include "platform/scene/component.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class AudioSource;

/// Plays one sound, once or as a loop, at its start or when told to.
class PlaySimpleSound : public Component {
public:
    static void describe(Type<PlaySimpleSound>& type);

    void playSound();
    /// Without an audio source, this destroys the object.
    void stopSound();

private:
    void onStart() override;

    AnimationSoundSerialized sound;
    Ref<AudioSource> audioSource_;
    bool playLoop = false;
    bool playOnStart = true;
    float playDelay = 0;
};

}  // namespace qm
