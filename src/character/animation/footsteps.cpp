/*
 * Turns a request for a step into a sound: the ground type selects a group, one sound is picked
 * from it, and that goes either to an AudioSource or to the capped player.
 */
#include "character/animation/footsteps.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/type.h"
#include "world/sounds/game_sounds.h"

namespace qm {

namespace {

const char* groupOf(Footsteps::GroundType ground) {
    switch (ground) {
        case Footsteps::GroundType::Grass: return GAMESounds::footstepsGrassGroup;
        case Footsteps::GroundType::Ground: return GAMESounds::footstepsGroundGroup;
        // Floor lands here, and so would a ground type added without a case of its own.
        default: return GAMESounds::footstepsFloorGroup;
    }
}

}  // namespace

void Footsteps::describe(Type<Footsteps>& type) {
    type.field("groundType", &Footsteps::groundType)
        .field("useAudioSource", &Footsteps::useAudioSource)
        .field("volume", &Footsteps::volume)
        .field("audioSource_", &Footsteps::audioSource_)
        .method("playFootstepSound", &Footsteps::playFootstepSound);
}

void Footsteps::onStart() {
    // A source that was already assigned is kept.
    if (!audioSource_) audioSource_ = sibling<AudioSource>();
}

void Footsteps::playFootstepSound() {
    const Sound step = audio().pick(groupOf(groundType));
    // With the flag set but no source found, the step still sounds, through the capped branch.
    if (useAudioSource && audioSource_) {
        audio().playOn(*audioSource_, step, volume);
    } else {
        // The effects volume is multiplied in here: 0.5 with a volume of 0.8 plays at 0.4.
        audio().playCapped(step, GAMESounds::CAPPED_ID, object().position(), audio().effectsVolume() * volume);
    }
}

}  // namespace qm
