/*
 * Makes the listener and source components known to the registry it is given.
 */
#include "platform/audio/types.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/type.h"

namespace qm {

void registerAudioTypes(TypeRegistry& types) {
    types.add<AudioListener, AudioSource>();
}

}  // namespace qm
