/*
 * Exposes a source's settings and its play and stop methods to the type system, and passes
 * playback on to Audio. The source keeps no playing state: isPlaying asks Audio for a voice that
 * refers to it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/scene/type.h"

namespace qm {

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnStart", &AudioSource::playOnStart)
        .field("music", &AudioSource::music)
        .field("spatial", &AudioSource::spatial)
        .field("nearDistance", &AudioSource::nearDistance)
        .field("farDistance", &AudioSource::farDistance)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}

void AudioSource::play() {
    // Replaces whatever this source was sounding, unless its clip is empty.
    audio().playOwnClip(*this);
}

void AudioSource::stop() {
    audio().stop(*this);
}

bool AudioSource::isPlaying() const {
    return audio().isPlaying(*this);
}

void AudioSource::onStart() {
    if (playOnStart) play();
}

void AudioSource::onDisable() {
    // The service may already be gone when sources are disabled, for instance at shutdown.
    if (Audio::exists()) stop();
}

}  // namespace qm
