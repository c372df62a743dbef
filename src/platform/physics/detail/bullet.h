/*
 * Carries vectors, rotations and poses between the game's types and Bullet's, and supplies the
 * world-axis box used for coarse tests before exact ones.
 */
#pragma once

// The headers of this folder are private to platform/physics: nothing outside it may include them.

#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace qm {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
// The result has unit length whatever the length of `q`, which must not be zero.
inline btQuaternion toBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

inline Vec3 toGame(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat toGame(const btQuaternion& q) {
    // Here w comes first, whereas `btQuaternion` takes it last. The casts keep the braces legal
    // when `btScalar` is double.
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}

/// A box along the world axes.
struct Aabb {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    static Aabb of(const btCollisionShape& shape, const btTransform& pose) {
        Aabb extent;
        shape.getAabb(pose, extent.min, extent.max);
        return extent;
    }

    // Boxes that merely touch count as overlapping.
    bool overlaps(const Aabb& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }

    Aabb grown(btScalar margin) const {
        const btVector3 by(margin, margin, margin);
        return {min - by, max + by};
    }

    // Covers the start, the end and all between: x from 0 to 1 moved by -3 gives -3 to 1.
    Aabb swept(const btVector3& motion) const {
        Aabb result = *this;
        result.min.setMin(min + motion);
        result.max.setMax(max + motion);
        return result;
    }
};

}  // namespace qm
