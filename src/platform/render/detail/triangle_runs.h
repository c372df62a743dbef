#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace qm::gl {

/// A stretch of an index buffer.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// A few neighbouring triangles of a part, and the box around them in the mesh's space.
struct TriangleRun {
    IndexRange range;
    Bounds bounds;
};

/// The most triangles in a run. Fewer leave less to draw around a small box, but take more boxes to test and more
/// draws to join.
constexpr std::uint32_t RUN_TRIANGLES = 64;
/// The widest that a run may be, in the mesh's units, unless one triangle is wider: a blob's box is under a metre wide.
constexpr float RUN_REACH = 1;

/// Whether two boxes share a point.
bool overlap(const Bounds& a, const Bounds& b);

/// Cuts a part's triangles into runs of neighbours, in the order in which they are drawn, and appends those runs.
/// `firstIndex` is where the part starts in the index buffer. A model is built piece by piece, so what is near in that
/// order is mostly near in space too. The order itself is kept: where two faces of a mesh meet at the same depth, the
/// later one shows, so sorting them would change the picture.
void cutIntoRuns(std::span<const std::uint32_t> triangles, std::span<const Vertex> vertices, std::uint32_t firstIndex,
                 std::vector<TriangleRun>& runs);

/// The stretches of `range` whose runs, placed in the world by `world`, reach into `box`, with neighbours joined into
/// one. `runs` are in the order of their ranges; a range that does not start a run is given whole.
void findRunsIn(std::span<const TriangleRun> runs, IndexRange range, const Mat4& world, const Bounds& box,
                std::vector<IndexRange>& stretches);

}  // namespace qm::gl
