/*
 * Reports each enabled listener to Audio, which skips disabled ones by itself, so no counterpart
 * is needed.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"

namespace qm {

void AudioListener::onEnable() {
    if (Audio::exists()) audio().listenThrough(*this);
}

}  // namespace qm
