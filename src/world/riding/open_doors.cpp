/*
 * Opens and closes a set of doors by playing each one's default clip forwards or backwards, then
 * plays one sound for the whole set at this object's position.
 */
#include "world/riding/open_doors.h"

#include "platform/animation/animation.h"
#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {

namespace {

/// A clip that starts at its very end would be over at once.
constexpr float BEFORE_THE_END = 0.01f;

void swing(Animation& door, bool opening) {
    const std::string clip = door.defaultClip();
    // Speed and time are both set on each call, so nothing is left over from the last swing. A
    // 2-second clip opens from 0 at speed 1 and closes from 1.99 at speed -1, jumping there even
    // if the door was halfway.
    door.setSpeed(clip, opening ? 1 : -1);
    door.setTime(clip, opening ? 0 : door.length(clip) - BEFORE_THE_END);
    door.play(clip);
}

}  // namespace

void OpenDoors::describe(Type<OpenDoors>& type) {
    type.field("animations", &OpenDoors::animations)
        .field("soundOpen", &OpenDoors::soundOpen)
        .field("soundClose", &OpenDoors::soundClose)
        .method("open", &OpenDoors::open)
        .method("close", &OpenDoors::close);
}

void OpenDoors::open() {
    for (const Ref<Animation>& door : animations) swing(*door, true);
    CharacterSounds::playCustomSound(soundOpen, object().position());
}

void OpenDoors::close() {
    for (const Ref<Animation>& door : animations) swing(*door, false);
    CharacterSounds::playCustomSound(soundClose, object().position());
}

}  // namespace qm
