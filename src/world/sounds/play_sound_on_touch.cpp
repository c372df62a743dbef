/*
 * Plays a fixed sound or a random pick from a group on request, without giving a position.
 */
#include "world/sounds/play_sound_on_touch.h"

#include "platform/audio/audio.h"
#include "platform/scene/type.h"

namespace qm {

void PlaySoundOnTouch::describe(Type<PlaySoundOnTouch>& type) {
    type.field("soundToPlay", &PlaySoundOnTouch::soundToPlay)
        .field("soundGroup", &PlaySoundOnTouch::soundGroup)
        .method("playRandomSoundFromGroup", &PlaySoundOnTouch::playRandomSoundFromGroup)
        .method("playSpecificSound", &PlaySoundOnTouch::playSpecificSound);
}

void PlaySoundOnTouch::playRandomSoundFromGroup() {
    // The group's name serves as the cap id, so different picks from one group count together.
    audio().playCapped(audio().pick(soundGroup), soundGroup.name);
}

void PlaySoundOnTouch::playSpecificSound() {
    audio().play(soundToPlay);
}

}  // namespace qm
