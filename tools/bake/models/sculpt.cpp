/*
 * Holds a shape as a list of polygons and offers the operations that build, move and light it.
 * Faces enter through `add`, which cleans them, so that later steps can count on three corners or
 * more and a real area. Normals come from `shade`, which needs the faces complete, because it
 * blends across all that meet at a point. Points are matched by rounding them to a fine grid,
 * which serves both the shading and the repeatable noise.
 */
#include "bake/models/sculpt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

namespace qm::modelling {
namespace {

using Spot = std::array<long, 3>;

/// Equal for points that are the same but for rounding.
Spot spotOf(Vec3 point) {
    constexpr float STEPS_PER_METRE = 9973;
    point *= STEPS_PER_METRE;
    return {std::lround(point.x), std::lround(point.y), std::lround(point.z)};
}

}  // namespace

// Sums a fan of triangles from the first corner. The length is twice the area, so a unit square
// gives 2, and the direction follows the winding.
Vec3 Face::areaNormal() const {
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum;
}

// Keeps the first corner in place: a b c d becomes a d c b.
void Face::flip() {
    std::reverse(corners.begin() + 1, corners.end());
}

void Sculpt::add(Face face) {
    const auto same = [](const Corner& a, const Corner& b) { return glm::distance(a.position, b.position) < 1e-5f; };
    auto& corners = face.corners;
    // Merges neighbours that coincide, so a quad with one collapsed edge is stored as a triangle.
    // The last and first corner are neighbours too, but `unique` does not compare them.
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
    if (glm::length(face.areaNormal()) > 1e-10f) faces.push_back(std::move(face));
}

void Sculpt::add(const std::vector<Vec3>& points, int band) {
    Face face{.corners = {}, .band = band};
    for (Vec3 point : points) face.corners.push_back({.position = point});
    add(std::move(face));
}

void Sculpt::add(const Sculpt& other, const Mat4& placement) {
    // Working on a copy leaves `other` unchanged and lets a sculpt be added to itself.
    Sculpt copy = other;
    copy.transform(placement);
    faces.insert(faces.end(), std::move_iterator(copy.faces.begin()), std::move_iterator(copy.faces.end()));
}

// Joins each ring to the next with quads. Rings need equally many corners, and one closes only if
// its last corner repeats the first: 3 rings of 5 corners give 2 bands of 4 sectors.
void Sculpt::loft(const std::vector<Ring>& rings) {
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring& near = rings[i];
        const Ring& far = rings[i + 1];
        for (size_t k = 0; k + 1 < near.size(); ++k)
            add(Face{.corners = {near[k], near[k + 1], far[k + 1], far[k]}, .band = int(i), .sector = int(k)});
    }
}

void Sculpt::transform(const Mat4& matrix) {
    // Keeps normals perpendicular to their faces under uneven scaling. It needs an inverse, so no
    // axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    forEachCorner([&](Corner& corner) {
        corner.position = Vec3(matrix * Vec4(corner.position, 1));
        corner.normal = glm::normalize(normalMatrix * corner.normal);
    });
    // Mirroring reverses the winding, which would leave the faces looking inwards.
    if (glm::determinant(matrix) < 0)
        for (Face& face : faces) face.flip();
}

void Sculpt::shade(float creaseDegrees) {
    std::map<Spot, std::vector<Vec3>> meeting;
    for (const Face& face : faces)
        for (const Corner& corner : face.corners) meeting[spotOf(corner.position)].push_back(face.areaNormal());

    // Weighting by area keeps a box's sides flat and bends the light over its narrow bevels only.
    const float limit = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    for (Face& face : faces) {
        const Vec3 own = glm::normalize(face.areaNormal());
        for (Corner& corner : face.corners) {
            Vec3 sum(0);
            for (Vec3 normal : meeting[spotOf(corner.position)])
                if (glm::dot(glm::normalize(normal), own) >= limit) sum += normal;
            // Falls back to the face's own normal where the sum cancels out.
            corner.normal = glm::length(sum) > 1e-12f ? glm::normalize(sum) : own;
        }
    }
}

std::pair<Vec3, Vec3> Sculpt::extent() const {
    if (faces.empty()) return {Vec3(0), Vec3(0)};
    Vec3 low = faces[0].corners[0].position;
    Vec3 high = low;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    return {low, high};
}

int Sculpt::triangleCount() const {
    int count = 0;
    // A polygon of n corners splits into n - 2 triangles, so a quad counts as 2.
    for (const Face& face : faces) count += int(face.corners.size()) - 2;
    return count;
}

Mat4 placement(Vec3 position, Vec3 degrees, Vec3 scale) {
    return composeMatrix(position, fromEuler(degrees), scale);
}

// Gives the same value for the same point and salt on each run, and for points that round to the
// same spot.
float noiseAt(Vec3 point, int salt) {
    uint64_t hash = 0x9e3779b97f4a7c15u * uint64_t(salt + 1);
    for (long coordinate : spotOf(point)) {
        hash = (hash ^ uint64_t(coordinate)) * 0xbf58476d1ce4e5b9u;
        hash ^= hash >> 29;
    }
    // The remainder runs from 0 to 20000, which maps to -1 to 1 with both ends included.
    return float(hash % 20001) / 10000 - 1;
}

}  // namespace qm::modelling
