#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/random.h"

namespace qm {

/// A pose turned any way about an axis that leans at most 45 degrees from z, at most `spread` from the origin on
/// each axis.
inline btTransform anyPose(Random& random, float spread) {
    const btVector3 axis = btVector3(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), 1).normalized();
    const btVector3 place(random.range(-spread, spread), random.range(-spread, spread), random.range(-spread, spread));
    return btTransform(btQuaternion(axis, random.range(0.0f, 6.28f)), place);
}

}  // namespace qm
