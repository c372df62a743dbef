#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/render/detail/lamp_map.h"
#include "platform/render/detail/mesh_queue.h"
#include "platform/render/detail/program.h"

namespace qm::gl {

/// Draws a frame's meshes: into the sun's shadow map, then lit.
class SurfacePass {
public:
    SurfacePass(Uploads& uploads, StreamBuffers& streams, DrawStats& stats);

    /// Queues the frame's meshes and draws the shadow map, which leaves another framebuffer bound.
    void prepare(const Frame& frame);
    void drawOpaque(const Frame& frame);
    /// After the opaque meshes, into a target of this size.
    void drawBlobs(const Frame& frame, glm::ivec2 size);
    void drawTransparent(const Frame& frame);

private:
    /// The switches of the surface shader. Each combination is compiled when it is first needed.
    struct Variant {
        bool textured;
        ShadowLookup shadows;
        MeshQueue::LampReach lamps;

        auto operator<=>(const Variant&) const = default;  // NOLINT(modernize-use-nullptr): misreads a defaulted <=>
    };

    void drawShadowMap(const Frame& frame);
    void drawLit(const Frame& frame, MeshQueue::Pass pass);
    void meetBothBlends();
    const Program& programFor(const Material& material, const MeshQueue::Look& look);

    Uploads& uploads;
    MeshQueue queue;
    LampMap lampMap;
    std::map<Variant, Program> programs;
    /// The programs that have been drawn with blending, or without.
    std::set<std::pair<const Program*, bool>> blendsMet;
    bool programsUnmet = false;  ///< since a program was made
    bool drewLit = false;        ///< in this frame, which leaves a mesh's vertices bound
    Buffer nothing;              ///< a triangle that covers no pixel
    std::optional<Program> depthProgram;
    std::optional<Program> blobProgram;
    TextureName shadowMap;
    Framebuffer shadowTarget;
    int shadowMapSize = 0;
};

}  // namespace qm::gl
