#pragma once

#include "platform/scene/component.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

/// The sounds of the dog's own doings, for its clips and cut-scenes to call.
class CharacterAnimationSounds : public Component {
public:
    static void describe(Type<CharacterAnimationSounds>& type);

    void playCrySound();
    void playScratchShortSound();
    void playScratchSound();
    void playJumpSound();
    void playLandSound();
    void playSwipeSound();
    void playBarkSound();

private:
    AnimationSoundSerialized scratchSound;
    AnimationSoundSerialized scratchShortSound;
    AnimationSoundSerialized crySound;
    AnimationSoundSerialized jumpSound;
    AnimationSoundSerialized landSound;
    AnimationSoundSerialized swipeSound;
    AnimationSoundSerialized barkSound;
};

}  // namespace qm
