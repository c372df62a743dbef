#pragma once

#include <algorithm>
#include <array>

#include "platform/core/math.h"

namespace qm {

/// The six planes around what a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// False only when the box is certainly out of sight.
    bool touches(Vec3 center, Vec3 halfSize) const {
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), halfSize) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace qm
