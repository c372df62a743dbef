#pragma once

#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"

namespace qm {

/// Switches the camera on an object, and its listener if it has one.
inline void switchView(const Object& holder, bool on) {
    holder.get<Camera>()->setEnabled(on);
    if (const Ref<AudioListener> ears = holder.get<AudioListener>()) ears->setEnabled(on);
}

}  // namespace qm
