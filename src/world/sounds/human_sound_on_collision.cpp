/*
 * Plays a sound at the object's position when a collider on a chosen layer hits it, with a minimum
 * wait between sounds.
 */
#include "world/sounds/human_sound_on_collision.h"

#include "platform/physics/collision.h"
#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {

void HumanSoundOnCollision::describe(Type<HumanSoundOnCollision>& type) {
    type.field("audioClips", &HumanSoundOnCollision::audioClips)
        .field("soundSerialized", &HumanSoundOnCollision::soundSerialized)
        .field("minTimeBetweenSounds", &HumanSoundOnCollision::minTimeBetweenSounds)
        .field("soundLayer", &HumanSoundOnCollision::soundLayer);
}

void HumanSoundOnCollision::onCollisionEnter(const Collision& collision) {
    if (!soundLayer.contains(collision.collider.object().layer())) return;
    // After a sound at 5 with a wait of 1, a hit at exactly 6 is still ignored. Ignored hits do
    // not restart the wait.
    if (Time::now() <= lastSoundTime + minTimeBetweenSounds) return;
    lastSoundTime = Time::now();
    CharacterSounds::playCustomSound(
        audioClips.empty() ? soundSerialized : AnimationSoundSerialized{.clips = audioClips}, object().position());
}

}  // namespace qm
