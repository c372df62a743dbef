#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace qm {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
};

/// The bones that move one vertex, as indices into the renderer's bone list.
struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// A version of a mesh with fewer triangles, over the same vertices.
struct DetailLevel {
    float error = 0;  ///< how far its surface strays from the full mesh, in the mesh's units
    std::vector<std::vector<std::uint32_t>> parts;
};

/// The simpler versions of a mesh, worked out before it is first drawn; the first version, the mesh itself, is not kept
/// twice. A copy of the mesh, which may be edited, has none.
struct LevelsAhead {
    LevelsAhead() = default;
    LevelsAhead(const LevelsAhead& /*other*/) {}
    LevelsAhead& operator=(const LevelsAhead& other) {
        if (this != &other) levels.reset();
        return *this;
    }
    ~LevelsAhead() = default;

    std::shared_ptr<std::vector<DetailLevel>> levels;
};

/// Triangles in game coordinates. `cross(b - a, c - a)` points out of the front of the triangle (a, b, c).
/// A mesh never changes once it is shared: copy it, edit the copy and give that to the renderer.
struct Mesh {
    std::vector<Vertex> vertices;
    /// One list of indices, three to a triangle, for each material slot.
    std::vector<std::vector<std::uint32_t>> parts;
    /// One for each vertex; empty unless the mesh is skinned.
    std::vector<BoneWeights> skin;
    /// For each bone, from the mesh's space to the bone's at rest.
    std::vector<Mat4> bindPoses;
    Bounds bounds;
    /// Its versions, worked out as it was read ahead, since most meshes are first drawn in play. The painter takes them
    /// once; a mesh without works its own out as it is first drawn.
    mutable LevelsAhead levelsAhead;

    /// A box about the origin.
    static Mesh box(Vec3 size);

    std::size_t triangleCount() const;
    void recalculateBounds();
    void recalculateNormals();
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Moves vertices with their bones. `pose` holds each bone's matrix times its bind pose.
void deform(std::span<Vertex> vertices, std::span<const BoneWeights> skin, std::span<const Mat4> pose);

}  // namespace qm
