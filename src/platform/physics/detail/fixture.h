#pragma once

#include <cstdint>
#include <memory>

#include "platform/physics/detail/collision_volume.h"

namespace qm {

class Collider;

/// An enabled collider as the simulation sees it.
struct Fixture {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    int layer = 0;
    std::shared_ptr<const CollisionVolume> volume{};
    btTransform frame = btTransform::getIdentity();  ///< of the volume, relative to whatever carries it
};

}  // namespace qm
