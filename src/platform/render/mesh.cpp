/*
 * Makes box meshes, derives bounds and normals from a mesh's vertices and triangles, and moves
 * vertices with their bones. Bounds and normals are stored, not kept up to date, so code that
 * edits positions has to recalculate them.
 */
#include "platform/render/mesh.h"

namespace qm {

Mesh Mesh::box(Vec3 size) {
    Mesh mesh;
    auto& indices = mesh.parts.emplace_back();
    for (const Vec3 normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        // `down` must not be parallel to the normal, or the cross product would be zero; the top
        // and bottom faces therefore use -FORWARD.
        const Vec3 down = normal.y == 0 ? -UP : -FORWARD;
        const Vec3 across = glm::cross(down, normal);
        const auto first = std::uint32_t(mesh.vertices.size());
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // A corner of the unit cube, scaled per axis: size (2, 4, 6) puts the corners at ±1,
            // ±2 and ±3.
            const Vec3 corner = normal * 0.5f + across * (uv.x - 0.5f) + down * (uv.y - 0.5f);
            mesh.vertices.push_back({corner * size, normal, uv});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh.recalculateBounds();
    return mesh;
}

std::size_t Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const auto& part : parts) count += part.size() / 3;
    return count;
}

void Mesh::recalculateBounds() {
    bounds = {};
    for (const Vertex& vertex : vertices) bounds.include(vertex.position);
}

void Mesh::recalculateNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    for (const auto& part : parts) {
        for (std::size_t first = 0; first + 2 < part.size(); first += 3) {
            const auto corner = [&](int index) { return vertices[part[first + index]].position; };
            // Left unnormalised: its length is twice the triangle's area, so large triangles weigh
            // more in the sum.
            const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            for (int index = 0; index < 3; ++index) sums[part[first + index]] += facing;
        }
    }
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const float length = glm::length(sums[index]);
        // A vertex without triangles, or whose triangles cancel out, has no length to divide by
        // and gets UP.
        vertices[index].normal = length > 0 ? sums[index] / length : UP;
    }
}

void deform(std::span<Vertex> vertices, std::span<const BoneWeights> skin, std::span<const Mat4> pose) {
    for (std::size_t index = 0; index < std::min(vertices.size(), skin.size()); ++index) {
        Vertex& vertex = vertices[index];
        Vec4 position(0), normal(0);
        for (int slot = 0; slot < 4; ++slot) {
            const float weight = skin[index].weights[slot];
            // Weights are not normalised here and should add up to 1: bones that take a vertex to
            // x 2 and x 4, weighted 0.25 and 0.75, put it at 3.5.
            if (weight == 0 || skin[index].bones[slot] >= pose.size()) continue;
            const Mat4& bone = pose[skin[index].bones[slot]];
            position += bone * Vec4(vertex.position, 1) * weight;
            normal += bone * Vec4(vertex.normal, 0) * weight;
        }
        vertex.position = position;
        vertex.normal = normal;
    }
}

}  // namespace qm
