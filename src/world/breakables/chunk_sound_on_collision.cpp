/*
 * Plays a chunk's sound on a contact, with a volume that grows with the speed of the hit, and then
 * holds back further contacts for a while.
 */
#include "world/breakables/chunk_sound_on_collision.h"

#include "flow/game_state.h"
#include "platform/audio/audio.h"
#include "platform/physics/collision.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr float MIN_VOLUME = 0.15f;

}  // namespace

void ChunkSoundOnCollision::describe(Type<ChunkSoundOnCollision>& type) {
    type.field("soundOnCollision", &ChunkSoundOnCollision::soundOnCollision)
        .field("maxVolumeSpeed", &ChunkSoundOnCollision::maxVolumeSpeed)
        .field("timeBetweenSounds", &ChunkSoundOnCollision::timeBetweenSounds);
}

void ChunkSoundOnCollision::onCollisionEnter(const Collision& collision) {
    // Contacts made while the scene is still being set up stay silent.
    if (!GameState::Instance()->initializedScene) return;
    // Squared speed is measured against a squared limit: at the default of 5, a contact at speed 2
    // gives 4 / 5 = 0.8.
    tryToPlaySound(inverseLerp(0, maxVolumeSpeed, glm::dot(collision.relativeVelocity, collision.relativeVelocity)));
}

void ChunkSoundOnCollision::tryToPlaySound(float vol) {
    if (Time::now() > last_time + timeBetweenSounds) playSound(vol);
}

void ChunkSoundOnCollision::playSound(float vol) {
    audio().playCapped(audio().pick(enumName(soundOnCollision)), Points::soundCappedID, object().position(),
                       audio().effectsVolume() * std::max(vol, MIN_VOLUME));
    // Noted here and not in the check, so that a direct call starts the pause too.
    last_time = Time::now();
}

}  // namespace qm
