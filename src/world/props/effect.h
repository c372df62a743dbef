#pragma once

#include "platform/scene/prefab.h"

namespace qm {

/// Shows a short-lived prefab, such as a burst of particles, at a place in the world. An empty one shows nothing.
void showEffect(const Prefab& effect, Vec3 position);

}  // namespace qm
