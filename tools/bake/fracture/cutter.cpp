/*
 * Cuts a mesh into closed chunks by repeatedly splitting the largest piece with a random plane.
 * toPiece turns triangles into polygons, Split divides them and closes both halves with faces from
 * fillOutlines, and toMesh turns the results back into triangles. Faces that lie inside another
 * solid are carried along as hidden and left out only at the end, so that later cuts still meet
 * complete outlines.
 */
#include "bake/fracture/cutter.h"

#include <algorithm>

#include "bake/fracture/cap.h"
#include "bake/fracture/polygon.h"

namespace qm {
namespace {

using namespace cutting;

// Below 1, so the tilt can never cancel the main direction; the plane leans by at most about 40
// degrees.
constexpr float MAX_TILT = 0.65f;
// A share of the size along each axis: a piece 1 wide is cut within 0.12 of its centre in that
// direction.
constexpr float MAX_SHIFT = 0.12f;
// How far a cut face moves from the surface colour towards CUT_COLOR: a red of 100 becomes 100 +
// 0.4 * 145 = 158.
constexpr float CUT_PALENESS = 0.4f;
constexpr Vec4 CUT_COLOR{245, 232, 210, 255};

struct Plane {
    Point origin;
    Point normal;
    Point right;  // right, up and normal are at right angles, with normal = right x up
    Point up;

    Plane(Vec3 point, Vec3 direction) : origin(point), normal(glm::normalize(Point(direction))) {
        // The helper axis must not be nearly parallel to the normal, or the cross product would
        // shrink to nothing. UP serves unless the normal itself points almost up or down.
        right = glm::normalize(glm::cross(std::abs(normal.y) < 0.9 ? Point(UP) : Point(RIGHT), normal));
        up = glm::cross(normal, right);
    }

    // The signed distance from the plane, positive on the side that the normal points to.
    double height(Point p) const { return glm::dot(p - origin, normal); }
    // lift undoes this for points on the plane; for others the height is lost.
    glm::dvec2 flatten(Point p) const { return {glm::dot(p - origin, right), glm::dot(p - origin, up)}; }
    Point lift(glm::dvec2 p) const { return origin + right * p.x + up * p.y; }
};

Piece toPiece(const Mesh& mesh) {
    Piece piece;
    for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
        for (std::size_t i = 0; i < mesh.parts[part].size(); ++i) {
            if (i % 3 == 0) piece.push_back({{}, part});
            const Vertex& v = mesh.vertices[mesh.parts[part][i]];
            piece.back().corners.push_back({v.position, v.normal, v.uv, {v.color.r, v.color.g, v.color.b, v.color.a}});
        }
    }
    joinNeighbours(piece);
    return piece;
}

Mesh toMesh(const Piece& piece, std::size_t cutPart) {
    Mesh mesh;
    // Makes room for the cut part even if it stays empty, so that a part's index means the same
    // material in each chunk.
    mesh.parts.resize(cutPart + 1);
    for (const Polygon& polygon : piece) {
        if (polygon.hidden) continue;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const CutVertex& corner : polygon.corners) {
            // Adding 0.5 makes the conversion to bytes round instead of cutting off the fraction.
            const glm::u8vec4 c(glm::mix(corner.color, CUT_COLOR, polygon.part == cutPart ? CUT_PALENESS : 0) + 0.5f);
            mesh.vertices.push_back({corner.position, normalized(corner.normal), corner.uv, {c.r, c.g, c.b, c.a}});
        }
        std::vector<std::uint32_t>& indices = mesh.parts[polygon.part];
        // A fan around the first corner, which relies on convex polygons: four corners give the
        // triangles 0 1 2 and 0 2 3.
        for (std::uint32_t i = 2; i < polygon.corners.size(); ++i) {
            indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
    }
    mesh.recalculateBounds();
    return mesh;
}

Bounds boundsOf(const Piece& piece) {
    Bounds bounds;
    for (const Polygon& polygon : piece) {
        for (const CutVertex& corner : polygon.corners) bounds.include(corner.position);
    }
    return bounds;
}

// Blended normals are no longer of unit length; toMesh normalizes them.
CutVertex between(const CutVertex& a, const CutVertex& b, double t) {
    const auto share = static_cast<float>(t);
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, share), glm::mix(a.uv, b.uv, share),
            glm::mix(a.color, b.color, share)};
}

/// One piece being cut in two.
class Split {
public:
    Split(const Piece& piece, const Plane& cut, std::size_t cutPart) : plane(cut) {
        // All polygons have to be divided before the cut is closed, because together they supply
        // its outline.
        for (const Polygon& polygon : piece) divide(polygon);
        close(cutPart);
    }

    Piece below;
    Piece above;

private:
    void divide(const Polygon& polygon) {
        Polygon lower{{}, polygon.part, polygon.hidden};
        Polygon upper = lower;
        // A convex polygon crosses the plane at most twice. The way up sets `to` and the way down
        // sets `from`, which leaves the solid on the left, as fillOutlines expects.
        CutEdge edge{};
        for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
            const CutVertex& a = polygon.corners[i];
            const CutVertex& b = polygon.corners[(i + 1) % polygon.corners.size()];
            const double heightA = plane.height(a.position);
            const double heightB = plane.height(b.position);
            (heightA < 0 ? lower : upper).corners.push_back(a);
            // A corner exactly on the plane counts as above, so each corner falls on one side
            // only.
            if ((heightA < 0) == (heightB < 0)) continue;
            // The signs differ, so the divisor is not zero. Heights of -1 and 3 give -1 / -4 =
            // 0.25, a quarter of the way from a to b.
            const CutVertex crossing = between(a, b, heightA / (heightA - heightB));
            lower.corners.push_back(crossing);
            upper.corners.push_back(crossing);
            (heightA < 0 ? edge.to : edge.from) = plane.flatten(crossing.position);
        }
        if (!lower.corners.empty() && !upper.corners.empty()) {
            outline.push_back(edge);
            // Kept in step with `outline`, since a cap piece names its edge by index and takes its
            // colour from here.
            outlineColors.push_back(lower.corners.front().color);
        }
        if (!lower.corners.empty()) below.push_back(std::move(lower));
        if (!upper.corners.empty()) above.push_back(std::move(upper));
    }

    void close(std::size_t cutPart) {
        Piece cap;
        for (const CapPiece& piece : fillOutlines(outline)) {
            Polygon& face = cap.emplace_back(Polygon{{}, cutPart, piece.covered});
            for (glm::dvec2 corner : piece.corners) {
                face.corners.push_back({plane.lift(corner), plane.normal, Vec2(0), outlineColors[piece.edge]});
            }
        }
        joinNeighbours(cap);
        for (Polygon& face : cap) {
            // The lower half gets the face as it is, looking along the plane's normal and so out
            // of that half. The upper half needs the reverse, both in corner order and in normals.
            below.push_back(face);
            std::ranges::reverse(face.corners);
            for (CutVertex& corner : face.corners) corner.normal = -corner.normal;
            above.push_back(std::move(face));
        }
    }

    Plane plane;
    std::vector<CutEdge> outline;
    std::vector<Vec4> outlineColors;
};

/// Roughly across the longest side, so that chunks come out stubby and no two alike.
Plane choosePlane(const Bounds& bounds, Random& random) {
    const Vec3 size = bounds.size();
    // On a tie, x goes before y and y before z.
    const Vec3 longest = size.x >= size.y && size.x >= size.z ? RIGHT : size.y >= size.z ? UP : FORWARD;
    const Vec3 point = bounds.center() + size * random.insideUnitSphere() * MAX_SHIFT;
    return {point, longest + random.onUnitSphere() * MAX_TILT};
}

}  // namespace

std::vector<Mesh> cutIntoChunks(const Mesh& whole, int count, Random& random) {
    // The first index after the model's own parts, shared by the cut faces of all chunks.
    const std::size_t cutPart = whole.parts.size();
    std::vector<Piece> pieces{toPiece(whole)};
    // The limit on attempts ends the loop when planes keep missing, so there may be fewer chunks
    // than asked for: a count of 10 allows 40 tries.
    for (int attempt = 0; std::ssize(pieces) < count && attempt < 4 * count; ++attempt) {
        Piece& largest =
            *std::ranges::max_element(pieces, {}, [](const Piece& p) { return glm::length(boundsOf(p).size()); });
        Split split(largest, choosePlane(boundsOf(largest), random), cutPart);
        // The plane missed the piece, which stays as it was; the next attempt draws another plane.
        if (split.below.empty() || split.above.empty()) continue;
        // Has to come before push_back, which may move the vector's elements and leave this
        // reference dangling.
        largest = std::move(split.below);
        pieces.push_back(std::move(split.above));
    }
    std::vector<Mesh> chunks;
    chunks.reserve(pieces.size());
    for (const Piece& piece : pieces) chunks.push_back(toMesh(piece, cutPart));
    // A piece made of hidden faces alone yields a mesh without vertices.
    std::erase_if(chunks, [](const Mesh& chunk) { return chunk.vertices.empty(); });
    return chunks;
}

}  // namespace qm
