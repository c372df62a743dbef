#pragma once

#include "platform/core/math.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace qm {

/// What one side of a contact is told about the other. Valid during the notice only.
struct Collision {
    Collider& collider;  ///< the other collider
    Object& object;      ///< the object of the other collider's body, or of the collider itself when it has none
    Body* body;          ///< the other body; null for scenery
    /// The other side's velocity minus ours, before the contact slowed either down. Zero when a contact ends.
    Vec3 relativeVelocity;
    Vec3 point;
    Vec3 normal;  ///< from the other side towards us
};

/// The first thing that a ray or a sweep met.
struct CastHit {
    Ref<Collider> collider;
    Ref<Body> body;  ///< empty for scenery
    Vec3 point{};    ///< on the collider's surface
    Vec3 normal{};   ///< of that surface, towards the caster
    float distance = 0;
};

}  // namespace qm
