/*
 * Checks how an index buffer is cut into runs, short stretches of triangles with a bounding box
 * each, and how a box in the world then picks the runs to draw. Ground builds one mesh with two
 * parts and cuts each part separately into the same list. The tests read that list in order: first
 * they recompute each run's box from the vertices, then they compare findRunsIn with a plain
 * search over the triangles, and last they ask for a range that begins at no run.
 */
#include "platform/render/detail/triangle_runs.h"

#include <algorithm>
#include <random>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace qm::gl {
namespace {

/// A rumpled square of ground, row by row as a model would build it, and a second part of a few triangles across it.
struct Ground {
    static constexpr std::uint32_t QUADS = 40;
    static constexpr float SIDE = 20;
    static constexpr std::uint32_t OFFSET = 300;  ///< the indices of other levels before it

    Ground() {
        // The fixed seed gives the same bumps in each run of the test, so a failure can be
        // repeated.
        std::mt19937 dice(7);
        std::uniform_real_distribution<float> bump(0, 0.2f);
        for (std::uint32_t z = 0; z <= QUADS; ++z) {
            for (std::uint32_t x = 0; x <= QUADS; ++x) {
                vertices.push_back({.position = Vec3(x, 0, z) * (SIDE / QUADS) + Vec3(0, bump(dice), 0)});
            }
        }
        for (std::uint32_t z = 0; z < QUADS; ++z) {
            for (std::uint32_t x = 0; x < QUADS; ++x) {
                // A row holds QUADS + 1 = 41 vertices, so the vertex one row further in z is 41
                // later: quad (x 2, z 1) has corner 43 and above 84.
                const std::uint32_t corner = z * (QUADS + 1) + x, above = corner + QUADS + 1;
                indices.insert(indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
            }
        }
        groundEnd = std::uint32_t(indices.size());
        // Vertex 40 * 42 = 1680 is the last of the 41 * 41, so each of these triangles spans the
        // whole square, 20 by 20.
        for (int triangle = 0; triangle < 5; ++triangle) indices.insert(indices.end(), {0, QUADS * (QUADS + 2), QUADS});
        cutIntoRuns(std::span(indices).first(groundEnd), vertices, OFFSET, runs);
        // The second call adds to the runs of the first. Its offset is 300 + 9600 = 9900, since a
        // run's range counts from the start of the whole index buffer, not from its part.
        cutIntoRuns(std::span(indices).subspan(groundEnd), vertices, OFFSET + groundEnd, runs);
    }

    Vec3 corner(std::uint32_t index) const { return vertices[indices[index - OFFSET]].position; }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::uint32_t groundEnd = 0;
    std::vector<TriangleRun> runs;
};

TEST(TriangleRuns, TileTheirPartInSmallBoxes) {
    const Ground ground;
    std::uint32_t next = Ground::OFFSET;
    for (const TriangleRun& run : ground.runs) {
        // Each run must begin where the one before it ended, which rules out gaps, overlaps and a
        // changed order at once.
        ASSERT_EQ(run.range.first, next);
        ASSERT_TRUE(run.range.count > 0 && run.range.count % 3 == 0 && run.range.count <= 3 * RUN_TRIANGLES);
        const bool inGround = run.range.first < Ground::OFFSET + ground.groundEnd;
        // A run that begins before index 9900 must also end by it; one that begins later ends
        // beyond it, because its count is above zero.
        ASSERT_EQ(run.range.first + run.range.count <= Ground::OFFSET + ground.groundEnd, inGround)
            << "spans two parts";
        Bounds around;
        for (std::uint32_t index = run.range.first; index < run.range.first + run.range.count; ++index) {
            around.include(ground.corner(index));
        }
        EXPECT_EQ(run.bounds.min, around.min);
        EXPECT_EQ(run.bounds.max, around.max);
        // The reach binds only the ground, as a single wide triangle already exceeds it and cannot
        // be cut.
        if (inGround) {
            EXPECT_TRUE(glm::all(glm::lessThanEqual(around.size(), Vec3(RUN_REACH)))) << "run at " << run.range.first;
        }
        next += run.range.count;
    }
    EXPECT_EQ(next, Ground::OFFSET + ground.indices.size());
    // The wide triangles are each a run, since any two of them would be too wide.
    EXPECT_EQ(std::ranges::count_if(ground.runs, [&](const TriangleRun& run) { return run.bounds.size().x > 1; }), 5);
}

TEST(TriangleRuns, ABoxFindsEveryTriangleThatReachesIntoItAndFewOthers) {
    const Ground ground;
    // The tilted turn makes the axes of the model and the world differ, so a run's box has to be
    // carried into the world before it is compared.
    const Mat4 world = glm::rotate(glm::translate(Mat4(1), Vec3(-4, 1, 9)), 0.6f, Vec3(0.2f, 1, 0.1f));
    const IndexRange part{Ground::OFFSET, ground.groundEnd};
    std::vector<Bounds> inWorld;
    for (std::uint32_t index = part.first; index < part.first + part.count; index += 3) {
        Bounds& around = inWorld.emplace_back();
        for (std::uint32_t corner = index; corner < index + 3; ++corner) {
            around.include(Vec3(world * Vec4(ground.corner(corner), 1)));
        }
    }
    std::vector<IndexRange> stretches;
    std::size_t drawn = 0, boxes = 0;
    // A blob's box over each triangle in turn, a little aside, so that every run and every edge between two is tried.
    for (std::uint32_t triangle = 0; triangle < part.count / 3; triangle += 2) {
        const Vec3 center = inWorld[triangle].center() + Vec3(0.3f, 1, -0.2f);
        // The box is 0.8 wide and deep and reaches from 2 below the triangle's center to 1 above
        // it.
        const Bounds box{center - Vec3(0.4f, 3, 0.4f), center + Vec3(0.4f, 0, 0.4f)};
        ++boxes;
        findRunsIn(ground.runs, part, world, box, stretches);
        for (std::size_t stretch = 0; stretch < stretches.size(); ++stretch) {
            const IndexRange range = stretches[stretch];
            ASSERT_TRUE(range.first >= part.first && range.first + range.count <= part.first + part.count);
            if (stretch > 0) {
                // Strictly greater: stretches that merely touch should have come back as one.
                ASSERT_GT(range.first, stretches[stretch - 1].first + stretches[stretch - 1].count) << "not joined";
            }
            drawn += range.count / 3;
        }
        // The slow but plain answer to compare with: a triangle whose own world box overlaps must
        // lie in some stretch. Extra triangles are allowed here and limited only by the average
        // below.
        for (std::uint32_t index = part.first; index < part.first + part.count; index += 3) {
            if (!overlap(inWorld[(index - part.first) / 3], box)) continue;
            const bool found = std::ranges::any_of(
                stretches, [&](IndexRange range) { return index >= range.first && index < range.first + range.count; });
            ASSERT_TRUE(found) << "the triangle at " << index << " is left out";
        }
    }
    // A box takes in a few dozen of the part's 3200 triangles.
    EXPECT_LT(drawn, boxes * 100);
}

TEST(TriangleRuns, ARangeThatStartsNoRunIsGivenWhole) {
    const Ground ground;
    const Bounds everywhere{Vec3(-1e9f), Vec3(1e9f)};
    std::vector<IndexRange> stretches;
    // Index 306 lies two triangles into the first run, so no run starts there; the second round
    // has no runs at all. The same vector serves both rounds, so findRunsIn must replace its
    // contents for the size to stay 1.
    for (const std::span<const TriangleRun> runs : {std::span(ground.runs), std::span<const TriangleRun>()}) {
        findRunsIn(runs, {Ground::OFFSET + 6, 30}, Mat4(1), everywhere, stretches);
        ASSERT_EQ(stretches.size(), 1u);
        EXPECT_EQ(stretches[0].first, Ground::OFFSET + 6);
        EXPECT_EQ(stretches[0].count, 30u);
    }
}

}  // namespace
}  // namespace qm::gl
