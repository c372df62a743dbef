/*
 * Turns the loose edges of a cut into convex pieces that fill it. stripLimits finds the heights at
 * which the picture changes, edgesAt sorts the edges within a strip, and findTrapezoids pairs them
 * and joins pairs that continue through neighbouring strips. fillOutlines then writes each
 * trapezoid as corners. An edge without a partner is passed over, so an open outline gives a
 * smaller face and no error.
 */
#include "bake/fracture/cap.h"

#include <algorithm>
#include <map>
#include <tuple>

// The plane is sliced into horizontal strips in which no edge starts, ends or crosses another. Going through a strip
// from left to right, the edges open and close solids like brackets.
namespace qm {
namespace {

constexpr double TOLERANCE = 1e-7;

// The edge must not be horizontal, which edgesAt ensures by its choice. From (0, 0) to (4, 2),
// height 1 is halfway along and gives x = 2. The clamp keeps the result on the edge when merged
// limits lie slightly beyond its end.
double xAt(const CutEdge& edge, double y) {
    const double along = std::clamp((y - edge.from.y) / (edge.to.y - edge.from.y), 0.0, 1.0);
    return glm::mix(edge.from.x, edge.to.x, along);
}

double cross(glm::dvec2 a, glm::dvec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<double> stripLimits(std::span<const CutEdge> edges) {
    std::vector<double> limits;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const CutEdge& a = edges[i];
        limits.insert(limits.end(), {a.from.y, a.to.y});
        for (const CutEdge& b : edges.first(i)) {
            const double turn = cross(a.to - a.from, b.to - b.from);
            // Nearly parallel edges have no single crossing, and dividing by the turn would blow
            // up.
            if (std::abs(turn) < 1e-14) continue;
            const double alongA = cross(b.from - a.from, b.to - b.from) / turn;
            const double alongB = cross(b.from - a.from, a.to - a.from) / turn;
            // Crossings at the very ends are left out, as those heights are listed already. For
            // (0, 0) to (2, 2) and (0, 2) to (2, 0), the turn is -8, both shares are 0.5 and the
            // new limit is 1.
            if (alongA > 0 && alongA < 1 && alongB > 0 && alongB < 1) {
                limits.push_back(glm::mix(a.from.y, a.to.y, alongA));
            }
        }
    }
    std::ranges::sort(limits);
    const auto near = [](double a, double b) { return std::abs(b - a) < TOLERANCE; };
    limits.erase(std::unique(limits.begin(), limits.end(), near), limits.end());
    return limits;
}

/// The edges that cross a height, from left to right.
std::vector<std::size_t> edgesAt(std::span<const CutEdge> edges, double y) {
    std::vector<std::size_t> crossing;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // A horizontal edge has both ends on the same side and never counts.
        if ((edges[i].from.y < y) != (edges[i].to.y < y)) crossing.push_back(i);
    }
    std::ranges::stable_sort(crossing, {}, [&](std::size_t i) { return xAt(edges[i], y); });
    return crossing;
}

struct Trapezoid {
    std::size_t left;
    std::size_t right;
    double bottom;
    double top;
    bool covered;
};

std::vector<Trapezoid> findTrapezoids(std::span<const CutEdge> edges) {
    std::vector<Trapezoid> found;
    // The last trapezoid found for each pair of edges, as an index into `found`.
    std::map<std::tuple<std::size_t, std::size_t, bool>, std::size_t> latest;
    const std::vector<double> limits = stripLimits(edges);
    for (std::size_t strip = 1; strip < limits.size(); ++strip) {
        const double bottom = limits[strip - 1];
        const double top = limits[strip];
        std::vector<std::size_t> open;
        for (std::size_t edge : edgesAt(edges, (bottom + top) / 2)) {
            // The solid lies to the left of an edge, so a downward edge has it on its right in the
            // plane and opens it; an upward one closes it.
            if (edges[edge].to.y < edges[edge].from.y) {
                open.push_back(edge);
            } else if (!open.empty()) {
                // Pairs with the innermost open edge. In the order down A, down B, up C, up D, B
                // and C form a covered piece, and A and D an uncovered one that spans it.
                const Trapezoid next{open.back(), edge, bottom, top, open.size() > 1};
                open.pop_back();
                const auto [entry, isNew] = latest.try_emplace({next.left, next.right, next.covered}, found.size());
                // Exact equality works because both values are copies of the same limit. Edges are
                // straight, so the joined shape is still a trapezoid.
                if (!isNew && found[entry->second].top == bottom) {
                    found[entry->second].top = top;
                } else {
                    entry->second = found.size();
                    found.push_back(next);
                }
            }
        }
    }
    return found;
}

}  // namespace

std::vector<CapPiece> fillOutlines(std::span<const CutEdge> edges) {
    std::vector<CapPiece> pieces;
    for (const Trapezoid& shape : findTrapezoids(edges)) {
        CapPiece piece{{}, shape.left, shape.covered};
        const auto addSide = [&](std::size_t first, std::size_t second, double y) {
            const double a = xAt(edges[first], y);
            const double b = xAt(edges[second], y);
            piece.corners.emplace_back(a, y);
            // Where the two sides meet in a point, one corner is enough and the piece becomes a
            // triangle.
            if (std::abs(a - b) > TOLERANCE) piece.corners.emplace_back(b, y);
        };
        // Bottom from left to right, then top from right to left, gives the counter-clockwise
        // order.
        addSide(shape.left, shape.right, shape.bottom);
        addSide(shape.right, shape.left, shape.top);
        if (piece.corners.size() >= 3) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace qm
