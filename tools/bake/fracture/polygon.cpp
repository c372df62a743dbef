/*
 * Merges polygons of a piece that share an edge. joinNeighbours offers each polygon to those
 * already kept, joined finds the common edge and splices the two corner lists, and tidied drops
 * the corners that came out straight or refuses a concave outline. Corner indices may run past the
 * end, since cornerOf wraps them round.
 */
#include "bake/fracture/polygon.h"

#include <optional>

namespace qm::cutting {
namespace {

/// The sine below which a corner is no corner.
constexpr double STRAIGHT = 1e-3;

bool areAlike(const CutVertex& a, const CutVertex& b) {
    return glm::distance(a.position, b.position) < 1e-6 && a.color == b.color && glm::distance(a.uv, b.uv) < 1e-4f &&
           glm::distance(a.normal, b.normal) < 1e-3f;
}

const CutVertex& cornerOf(const Polygon& polygon, std::size_t index) {
    return polygon.corners[index % polygon.corners.size()];
}

// Sums the cross products of successive corners, which gives twice the area along the normal
// wherever the origin lies, as the outline is closed. An anticlockwise unit square in x and y sums
// to (0, 0, 2) and yields (0, 0, 1); an outline without area yields zero.
Point normalOf(const Polygon& polygon) {
    Point sum(0);
    for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
        sum += glm::cross(cornerOf(polygon, i).position, cornerOf(polygon, i + 1).position);
    }
    return sum / std::max(glm::length(sum), 1e-30);
}

/// The polygon without its straight corners; nothing when it is not convex.
std::optional<Polygon> tidied(const Polygon& polygon, Point normal) {
    Polygon tidy{{}, polygon.part, polygon.hidden};
    for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
        const Point in = glm::normalize(cornerOf(polygon, i + 1).position - cornerOf(polygon, i).position);
        const Point out = glm::normalize(cornerOf(polygon, i + 2).position - cornerOf(polygon, i + 1).position);
        const double turn = glm::dot(glm::cross(in, out), normal);
        if (turn < -STRAIGHT) return std::nullopt;
        if (turn > STRAIGHT || glm::dot(in, out) < 0) tidy.corners.push_back(cornerOf(polygon, i + 1));
    }
    return tidy.corners.size() >= 3 ? std::optional(tidy) : std::nullopt;
}

std::optional<Polygon> joined(const Polygon& a, const Polygon& b) {
    if (a.part != b.part || a.hidden != b.hidden) return std::nullopt;
    for (std::size_t i = 0; i < a.corners.size(); ++i) {
        for (std::size_t j = 0; j < b.corners.size(); ++j) {
            // Polygons wound alike run along a common edge in opposite directions, so the start of
            // one is matched with the end of the other.
            if (!areAlike(cornerOf(a, i), cornerOf(b, j + 1)) || !areAlike(cornerOf(a, i + 1), cornerOf(b, j)))
                continue;
            if (glm::distance(normalOf(a), normalOf(b)) > STRAIGHT) return std::nullopt;
            Polygon both{{}, a.part, a.hidden};
            // Each list leaves out its first corner of the shared edge, which the other supplies:
            // two triangles give 2 + 2 = 4 corners.
            for (std::size_t k = 1; k < a.corners.size(); ++k) both.corners.push_back(cornerOf(a, i + k));
            for (std::size_t k = 1; k < b.corners.size(); ++k) both.corners.push_back(cornerOf(b, j + k));
            return tidied(both, normalOf(a));
        }
    }
    return std::nullopt;
}

}  // namespace

void joinNeighbours(Piece& polygons) {
    Piece result;
    for (Polygon& polygon : polygons) {
        std::optional<Polygon> both;
        // The newest kept polygon is tried first. A joined result takes its partner's place, so
        // later polygons can grow it further.
        auto earlier = result.rbegin();
        while (earlier != result.rend() && !(both = joined(*earlier, polygon))) ++earlier;
        if (both) {
            *earlier = std::move(*both);
        } else {
            result.push_back(std::move(polygon));
        }
    }
    polygons = std::move(result);
}

}  // namespace qm::cutting
