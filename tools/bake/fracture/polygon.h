#pragma once

#include <vector>

#include "platform/core/math.h"

namespace qm::cutting {

using Point = glm::dvec3;

struct CutVertex {
    Point position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
};

/// Flat and convex, and wound as a mesh's triangles are.
struct Polygon {
    std::vector<CutVertex> corners;
    std::size_t part = 0;
    /// Never seen, but needed to keep overlapping solids closed for the next cut.
    bool hidden = false;
};

using Piece = std::vector<Polygon>;

/// Joins neighbours that look alike wherever they make one flat convex polygon: every polygon that a cut runs through
/// costs triangles.
void joinNeighbours(Piece& polygons);

}  // namespace qm::cutting
