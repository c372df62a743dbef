/*
 * Makes coarser index lists for a mesh while leaving its vertices alone, so that every level draws
 * from the same vertex array. The mesh is welded once, then each allowed error simplifies the
 * original parts afresh on the welded positions. Afterwards each corner is turned back from a
 * group into a real vertex of that group.
 */
#include "platform/render/detail/simplify.h"

#include <algorithm>
#include <array>
#include <utility>

#include <meshoptimizer.h>

namespace qm {
namespace {

using Indices = std::vector<std::uint32_t>;

/// Allowed errors, as parts of the mesh's size.
constexpr std::array ERRORS{0.002f, 0.005f, 0.012f, 0.025f, 0.05f};
constexpr std::size_t SMALLEST_WORTH_SIMPLIFYING = 24;

/// Groups the vertices that differ only in their normal. A crease would otherwise count as a border and never move.
class Welding {
public:
    explicit Welding(const Mesh& mesh) : vertices(mesh.vertices), next(vertices.size()) {
        std::vector<Vertex> keys = vertices;
        // The remap compares whole vertices byte by byte, so with the normals blanked, vertices
        // that agree in all else fall into one group.
        for (Vertex& key : keys) {
            key.normal = Vec3(0);
        }
        Indices group(vertices.size());
        Indices leaderOfGroup(
            meshopt_generateVertexRemap(group.data(), nullptr, keys.size(), keys.data(), keys.size(), sizeof(Vertex)),
            NONE);
        for (std::uint32_t vertex = 0; vertex < vertices.size(); ++vertex) {
            std::uint32_t& first = leaderOfGroup[group[vertex]];
            if (first == NONE) {
                first = vertex;
                next[vertex] = NONE;
            } else {
                // Links the vertex in right behind the leader: for vertices 0, 4 and 7 of one
                // group the chain runs 0, 7, 4, NONE.
                next[vertex] = std::exchange(next[first], vertex);
            }
        }
        for (std::uint32_t first : leaderOfGroup) {
            leaders.push_back(first);
            positions.push_back(vertices[first].position);
        }
        groups = std::move(group);
    }

    Indices simplify(const Indices& triangles, float error) const {
        Indices welded(triangles.size());
        std::ranges::transform(triangles, welded.begin(), [&](std::uint32_t vertex) { return groups[vertex]; });
        Indices result(welded.size());
        // The target count is 0, so only the error stops the simplifier. It works on group
        // numbers, and the resize cuts the list to what was written.
        result.resize(meshopt_simplify(result.data(), welded.data(), welded.size(), &positions[0].x, positions.size(),
                                       sizeof(Vec3), 0, error, 0, nullptr));
        for (std::size_t first = 0; first < result.size(); first += 3) {
            const Vec3 a = positions[result[first]];
            const Vec3 facing = glm::cross(positions[result[first + 1]] - a, positions[result[first + 2]] - a);
            for (std::size_t corner = first; corner < first + 3; ++corner) {
                // The new triangle may face another way than the old ones, so its corners take the
                // normals nearest to its own direction.
                result[corner] = bestFacing(leaders[result[corner]], facing);
            }
        }
        return result;
    }

private:
    static constexpr std::uint32_t NONE = ~0u;

    std::uint32_t bestFacing(std::uint32_t first, Vec3 facing) const {
        std::uint32_t best = first;
        for (std::uint32_t other = next[first]; other != NONE; other = next[other]) {
            if (glm::dot(vertices[other].normal, facing) > glm::dot(vertices[best].normal, facing)) {
                best = other;
            }
        }
        return best;
    }

    // Only a reference, so the mesh has to outlive the welding.
    const std::vector<Vertex>& vertices;
    Indices groups;               ///< the group of each vertex
    Indices next;                 ///< for each vertex, the following one of its group
    Indices leaders;              ///< the first vertex of each group
    std::vector<Vec3> positions;  ///< of each group
};

}  // namespace

std::vector<DetailLevel> buildDetailLevels(const Mesh& mesh) {
    std::vector<DetailLevel> levels{{0, mesh.parts}};
    std::size_t triangles = mesh.triangleCount();
    if (triangles < SMALLEST_WORTH_SIMPLIFYING) {
        return levels;
    }
    const Welding welding(mesh);
    // The simplifier takes errors relative to the mesh's extent; this factor turns them into the
    // mesh's own units for the level.
    const float size = meshopt_simplifyScale(&mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex));
    for (const float error : ERRORS) {
        DetailLevel level{error * size, {}};
        std::size_t remaining = 0;
        // A part that vanishes stays as an empty list, so parts keep their positions in every
        // level.
        for (const Indices& part : mesh.parts) {
            remaining += level.parts.emplace_back(welding.simplify(part, error)).size() / 3;
        }
        // Measured against the last level kept: after 1000 triangles, 849 are accepted and 850 are
        // not. A rejected level is dropped and the next error is still tried.
        if (remaining > 0 && remaining * 100 < triangles * 85) {
            triangles = remaining;
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

}  // namespace qm
