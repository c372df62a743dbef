#pragma once

#include <optional>

#include "platform/physics/detail/collision_volume.h"

namespace qm {

/// Where a ray from `from` along a unit direction first meets a shape of a collision volume at `pose`, within
/// `distance`: worked out for each kind of shape, rather than by Bullet's general search, which a ray does not need.
/// As with a sweep, a ray that starts inside the shape, or on it, meets nothing of it, and the normal faces the ray.
std::optional<SweepTouch> rayHit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                 const btVector3& direction, btScalar distance);

}  // namespace qm
