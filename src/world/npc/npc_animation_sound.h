/*
 * Holds a character's clap, hit and bark sounds together with the source reference. The inline
 * methods pass their own sound to one private helper, which is const and so changes none of these
 * fields.
 */
#pragma once

#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class AudioSource;

/// The sounds that a character's clips call for.
class NPCAnimationSound : public Component {
public:
    static void describe(Type<NPCAnimationSound>& type);

    void playClapSound() { play(clapSound); }
    void playHitSound() { play(hitSound); }
    void playBarkSound();

private:
    void onStart() override;
    void play(const AnimationSoundSerialized& sound) const;

    AnimationSoundSerialized clapSound;
    AnimationSoundSerialized hitSound;
    AnimationSoundSerialized barkSound;
    Ref<AudioSource> audioSource_;
};

}  // namespace qm
