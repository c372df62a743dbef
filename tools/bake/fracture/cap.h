#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace qm {

/// A stretch of the outline that a plane cuts out of a solid. The solid lies to its left.
struct CutEdge {
    glm::dvec2 from;
    glm::dvec2 to;
};

/// A convex piece of the face that closes a cut.
struct CapPiece {
    std::vector<glm::dvec2> corners;  ///< counter-clockwise
    std::size_t edge;                 ///< one of the edges that bound it
    bool covered;                     ///< it lies within another piece, where two solids overlap
};

/// Fills outlines given as loose edges in any order. They may have holes, overlap or be left open, since models are
/// heaps of simple solids.
std::vector<CapPiece> fillOutlines(std::span<const CutEdge> edges);

}  // namespace qm
