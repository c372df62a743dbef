/*
 * Splits index lists into short runs with boxes, then uses those boxes to pick the parts of a
 * range that reach into a given box. The search relies on each non-empty part starting a run of
 * its own and on runs being appended in index order.
 */
#include "platform/render/detail/triangle_runs.h"

#include <algorithm>

namespace qm::gl {

bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

void cutIntoRuns(std::span<const std::uint32_t> triangles, std::span<const Vertex> vertices, std::uint32_t firstIndex,
                 std::vector<TriangleRun>& runs) {
    const std::size_t firstRun = runs.size();
    for (std::uint32_t index = 0; index + 2 < triangles.size(); index += 3) {
        Bounds around;
        for (std::uint32_t corner = index; corner < index + 3; ++corner) {
            around.include(vertices[triangles[corner]].position);
        }
        // Only runs added by this call may grow, so a part never joins the one before it.
        if (runs.size() > firstRun) {
            TriangleRun& run = runs.back();
            Bounds joined = around;
            joined.include(run.bounds);
            // A run 0.8 wide that a triangle would stretch to 1.1 is closed, and the triangle
            // starts the next.
            if (run.range.count < 3 * RUN_TRIANGLES && glm::all(glm::lessThanEqual(joined.size(), Vec3(RUN_REACH)))) {
                run.range.count += 3;
                run.bounds = joined;
                continue;
            }
        }
        runs.push_back({{firstIndex + index, 3}, around});
    }
}

void findRunsIn(std::span<const TriangleRun> runs, IndexRange range, const Mat4& world, const Bounds& box,
                std::vector<IndexRange>& stretches) {
    stretches.clear();
    const std::uint32_t end = range.first + range.count;
    auto run = std::ranges::lower_bound(runs, range.first, {}, [](const TriangleRun& run) { return run.range.first; });
    // No run starts here for a skinned mesh, for example, so nothing can be left out.
    if (run == runs.end() || run->range.first != range.first) {
        stretches.push_back(range);
        return;
    }
    for (; run != runs.end() && run->range.first < end; ++run) {
        if (!overlap(run->bounds.transformed(world), box)) continue;
        // Ranges {0, 192} and {192, 30} become {0, 222}; a skipped run between two others leaves a
        // gap and so two stretches.
        if (!stretches.empty() && stretches.back().first + stretches.back().count == run->range.first) {
            stretches.back().count += run->range.count;
        } else {
            stretches.push_back(run->range);
        }
    }
}

}  // namespace qm::gl
