#pragma once

#include "platform/scene/component.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

/// The dog's scratching and crying, for its clips and cut-scenes to call.
class CharacterAnimationSounds : public Component {
public:
    static void describe(Type<CharacterAnimationSounds>& type);

    void playCrySound();
    void playScratchShortSound();
    void playScratchSound();

private:
    AnimationSoundSerialized scratchSound;
    AnimationSoundSerialized scratchShortSound;
    AnimationSoundSerialized crySound;
};

}  // namespace qm
