#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace qm {

/// Gives messages and widgets a sound to call for, heard the same everywhere.
class PlaySoundOnTouch : public Component {
public:
    static void describe(Type<PlaySoundOnTouch>& type);

    void playRandomSoundFromGroup();
    void playSpecificSound();

private:
    Sound soundToPlay;
    SoundGroup soundGroup;
};

}  // namespace qm
