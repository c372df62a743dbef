#pragma once

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace qm {

/// The geometry of a collider in metres, along its object's axes.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Hull, Triangles };

    Kind kind = Kind::Box;
    /// Round shapes: the radius in x and half the whole length in y. Hulls and triangles: the scale of `mesh`.
    Vec3 halfSize{0.5f};
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    MeshPtr mesh{};
};

}  // namespace qm
