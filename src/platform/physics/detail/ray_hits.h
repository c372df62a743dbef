#pragma once

#include <optional>

#include "platform/physics/detail/collision_volume.h"

namespace qm {

/// Where a ray from `from` along a unit direction first meets a shape of a collision volume at `pose`, within
/// `distance`: worked out for each kind of shape, as Bullet's general search would find it, but much faster. As with
/// a sweep, a ray that starts inside the shape meets nothing of it, and the normal faces the ray.
/// The outer nothing means that only the general search can tell: where the ray starts or meets a box or a hull
/// near an edge, whose margin rounds it there.
std::optional<std::optional<SweepTouch>> rayHit(const btCollisionShape& shape, const btTransform& pose,
                                                const btVector3& from, const btVector3& direction, btScalar distance);

}  // namespace qm
