#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace qm {

/// Something that happened between two colliders. Notices wait until the step is over, so that their handlers are free
/// to change the world.
struct PhysicsNotice {
    enum class Kind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

    Kind kind;
    Ref<Collider> first;  ///< the trigger, if there is one
    Ref<Collider> second;
    // As `first` sees them.
    Vec3 relativeVelocity{0};
    Vec3 point{0};
    Vec3 normal{0};
};

using PhysicsNotices = std::vector<PhysicsNotice>;

/// Tells both sides.
void deliver(const PhysicsNotice& notice);

}  // namespace qm
