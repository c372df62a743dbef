#pragma once

#include <vector>

#include "platform/audio/sound.h"

namespace qm {

/// A sound as scene data describes it: a group or a list of clips, with a fixed or a random volume and pitch. Data may
/// give just the name of a clip or group. `CharacterSounds::playCustomSound` plays it; left unset, it is silent.
struct AnimationSoundSerialized {
    /// One sounding of it.
    struct Drawn {
        Sound clip;  ///< empty when there is none to choose
        float volume = 1;
        float pitch = 1;
    };

    static void describe(Record<AnimationSoundSerialized>& record);

    /// Whether there is a clip to choose.
    explicit operator bool() const { return useGroup ? static_cast<bool>(group) : !clips.empty(); }
    Drawn draw() const;

    bool useGroup = false;
    SoundGroup group;
    std::vector<Sound> clips;
    bool randomVolume = false;
    float maxVolume = 1;  ///< the volume, unless that is random
    float minVolume = 1;
    bool randomPitch = false;
    float maxPitch = 1;  ///< the pitch, unless that is random
    float minPitch = 1;
};

template <>
struct Codec<AnimationSoundSerialized> {
    static void read(const Node& node, AnimationSoundSerialized& sound, const ReadContext& context);
};

}  // namespace qm
