#pragma once

#include <functional>
#include <vector>

#include "platform/render/detail/stream_buffers.h"
#include "platform/render/detail/uploads.h"
#include "platform/render/frame.h"

namespace qm::gl {

/// A frame's meshes, skinned, given their level of detail, and gathered into instanced draws.
class MeshQueue {
public:
    enum class Pass { Shadow, Opaque, Transparent };

    /// Which of the frame's lights may reach a mesh. A program leaves out those that cannot, however cheap each pixel
    /// would find it to add nothing.
    struct LampReach {
        bool pools = false;  ///< of the lamps that shine all round
        bool spot = false;

        auto operator<=>(const LampReach&) const = default;  // NOLINT(modernize-use-nullptr): misreads a defaulted <=>
    };
    using ReachOf = std::function<LampReach(const Bounds&)>;

    /// How the draws that follow are lit: with a material, seen through so far, with shadows looked up so, and by the
    /// lights that reach them.
    struct Look {
        const Material* material;
        float seeThrough;
        ShadowLookup shadows;
        LampReach lamps;

        bool operator==(const Look&) const = default;
    };
    /// Called before the draws that share a look.
    using ApplyLook = std::function<void(const Look&)>;

    MeshQueue(Uploads& uploads, StreamBuffers& streams, DrawStats& stats);

    /// `reachOf` tells which lights reach a box in the world, or any part of a skinned mesh if it is empty.
    void fill(std::span<const DrawItem> items, const ReachOf& reachOf);
    void draw(Pass pass, const ApplyLook& applyLook);
    /// Draws the rigid opaque meshes that reach into a box once more, with the program in use.
    void drawSceneryIn(const Bounds& box);

private:
    struct Entry {
        Pass pass;
        const Material* material;
        const UploadedMesh* mesh;
        IndexRange range;
        int firstSkinnedVertex;  ///< -1 for a rigid mesh
        bool mirrored;
        const DrawItem* item;
        Bounds bounds;  ///< in the world; empty for a skinned mesh
        LampReach lamps;

        bool sharesDrawWith(const Entry& other) const;
        Look look() const;
    };
    /// Entries [first, first + count), which are also the draw's rows in the instance buffer.
    struct Draw {
        std::uint32_t first;
        std::uint32_t count;
    };

    void add(const DrawItem& item, const ReachOf& reachOf);
    int skin(const DrawItem& item);
    void gatherDraws();
    void submit(const Draw& draw);
    /// Points the vertex inputs at the draw's mesh and its rows of the instance buffer.
    void bind(const Draw& draw);
    void drawIndices(IndexRange range, std::uint32_t instanceCount);

    Uploads& uploads;
    StreamBuffers& streams;
    DrawStats& stats;
    VertexArray layout;
    GLuint instanceBuffer = 0;  ///< this frame's, from `streams`
    GLuint skinnedBuffer = 0;
    std::vector<const MeshPtr*> meshes;  ///< of this frame's items
    std::vector<Entry> entries;
    std::vector<Draw> draws;
    std::vector<glm::mat3x4> instances;
    std::vector<Vertex> skinnedVertices;
    std::vector<IndexRange> stretches;  ///< near the blob being drawn
};

}  // namespace qm::gl
