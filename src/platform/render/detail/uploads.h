#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/detail/handle.h"
#include "platform/render/detail/triangle_runs.h"
#include "platform/render/frame.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace qm::gl {

/// A mesh and its simpler versions on the graphics card.
struct UploadedMesh {
    struct Level {
        float error = 0;
        std::vector<IndexRange> parts;
    };

    /// The coarsest version that strays no further than `tolerance`.
    const Level& levelFor(float tolerance) const;

    Buffer vertices;
    Buffer indices;
    std::vector<Level> levels;
    /// Of every level and part, in the order of the index buffer, so that the few triangles near a point can be drawn
    /// again. None for a skinned mesh, whose triangles move.
    std::vector<TriangleRun> runs;
    std::uint32_t serial = 0;  ///< gives draws an order that does not depend on addresses
};

struct PreparedMesh;

/// The graphics card's copies of meshes and textures, made on first use and dropped once the original is gone.
class Uploads {
public:
    explicit Uploads(DrawStats& stats) : stats(stats) {}

    const UploadedMesh& find(const MeshPtr& mesh);
    /// Uploads the meshes that are new among these at once, working out their simpler versions side by side.
    void findAll(std::span<const MeshPtr* const> wanted);
    /// Binds the texture to the active unit, with any changes to its picture.
    void bind(const TexturePtr& texture);
    /// Call before each frame, since a new mesh or texture may have the address of a dead one.
    void dropDead();

private:
    /// Fewer new meshes than this are uploaded one by one as they are drawn, and fewer whose versions are still to be
    /// worked out are not worth the threads.
    static constexpr std::size_t FEWEST_PREPARED_APART = 8;

    const UploadedMesh& add(const MeshPtr& mesh, PreparedMesh&& prepared);

    struct MeshEntry {
        std::weak_ptr<const Mesh> original;
        UploadedMesh copy;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> original;
        TextureName name;
        glm::ivec2 size{0};
    };

    DrawStats& stats;
    std::unordered_map<const Mesh*, MeshEntry> meshes;
    std::unordered_map<const Texture*, TextureEntry> textures;
    std::uint32_t meshesSeen = 0;
};

}  // namespace qm::gl
