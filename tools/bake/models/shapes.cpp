/*
 * Builds each solid as loose faces in a Sculpt and keeps no state between calls. Round shapes draw
 * a profile of (radius, height) points for lathe, which turns it into rings for Sculpt::loft; tube
 * sets its rings along a path instead. Flat-sided shapes add faces directly, and polygon supplies
 * the caps of prisms and of partial turns. Several shapes lean on Sculpt::add dropping repeated
 * corners and faces without area.
 */
#include "bake/models/shapes.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qm::modelling::shapes {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// For solids that hold the origin, where outwards is simply away from it.
void addFacingOut(Sculpt& sculpt, const std::vector<Vec3>& points) {
    // If add drops the points for having no area, back() is an older face, which must not be
    // flipped.
    const size_t before = sculpt.faces.size();
    sculpt.add(points);
    if (sculpt.faces.size() > before && glm::dot(sculpt.faces.back().areaNormal(), points[0]) < 0)
        sculpt.faces.back().flip();
}

// Makes the outline run anticlockwise, so that isEar sees convex corners as positive. The sum is
// twice the signed area, and only its sign counts.
void orient(std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

// Whether the triangle at b can be cut off: b must not bend inwards, and no other point may lie in
// or on the triangle. Points are compared by value, so a second point in the same place as a, b or
// c does not block the cut.
bool isEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                      cross(a - c, p - c) >= 0;
           });
}

/// Points on a circle of the profile plane, from one latitude to another.
void addArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(from, to, float(i) / float(steps)));
        profile.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

Sculpt scaled(Sculpt sculpt, Vec3 scale) {
    sculpt.transform(placement(Vec3(0), Vec3(0), scale));
    return sculpt;
}

}  // namespace

int sidesFor(float radius) {
    return radius < 0.03f ? 6 : radius < 0.09f ? 8 : radius < 0.2f ? 10 : radius < 0.4f ? 12 : 16;
}

Sculpt box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.f;
    // At least a tenth of each half size stays flat, so bevels from opposite edges never meet.
    bevel = std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    // Each corner of the box is cut into three, one on the side across each axis.
    const auto cut = [&](Vec3 signs, int axis) {
        // With half sizes of 1 and a bevel of 0.1, corner (1, 1, 1) is cut to (1, 0.9, 0.9) for
        // axis 0. Without a bevel the three cuts coincide.
        Vec3 point = half - bevel;
        point[axis] = half[axis];
        return point * signs;
    };
    Sculpt sculpt;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const auto signs = [&](float first, float second, float third) {
            Vec3 result;
            result[a] = first;
            result[b] = second;
            result[(a + 2) % 3] = third;
            return result;
        };
        for (float s : {-1.f, 1.f}) {
            addFacingOut(sculpt, {cut(signs(s, -1, -1), a), cut(signs(s, 1, -1), a), cut(signs(s, 1, 1), a),
                                  cut(signs(s, -1, 1), a)});
            // Bevel strips from this side to the two sides of axis b. Without a bevel they have no
            // width and are dropped.
            for (float t : {-1.f, 1.f}) {
                addFacingOut(sculpt, {cut(signs(s, t, -1), a), cut(signs(s, t, 1), a), cut(signs(s, t, 1), b),
                                      cut(signs(s, t, -1), b)});
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        const Vec3 signs(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        addFacingOut(sculpt, {cut(signs, 0), cut(signs, 1), cut(signs, 2)});
    }
    return sculpt;
}

Sculpt lathe(const std::vector<Vec2>& profile, Sweep sweep) {
    // Sides are counted for a full turn, so 10 sides over 90 degrees give 2.5, rounded up to 3
    // steps.
    const int steps = std::max(2, int(std::ceil(float(sweep.sides) * sweep.degrees / 360)));
    std::vector<Ring> rings;
    for (Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i <= steps; ++i) {
            const float angle = glm::radians(sweep.degrees) * (float(i) / float(steps) - 0.5f);
            ring.push_back({.position = {point.x * std::sin(angle), point.y, point.x * std::cos(angle)}});
        }
    }
    Sculpt sculpt;
    sculpt.loft(rings);
    // An arc leaves two open ends, each closed by the profile as a flat polygon. Turning by the
    // end's angle less 90 degrees lays the profile's x axis along that end; the second is mirrored
    // because it faces the other way round.
    if (sweep.degrees < 360) {
        sculpt.add(polygon(profile), placement(Vec3(0), {0, -sweep.degrees / 2 - 90, 0}));
        sculpt.add(polygon(profile), placement(Vec3(0), {0, sweep.degrees / 2 - 90, 0}, {1, 1, -1}));
    }
    return sculpt;
}

Sculpt ball(Vec3 radii, Sweep sweep) {
    std::vector<Vec2> profile;
    addArc(profile, Vec2(0), 1, -90, 90, std::max(2, sweep.sides / 2 + 1));
    return scaled(lathe(profile, sweep), radii);
}

Sculpt dome(Vec3 radii, Sweep sweep) {
    // Starting at the centre makes the first stretch the flat underside, at height 0.
    std::vector<Vec2> profile{Vec2(0)};
    addArc(profile, Vec2(0), 1, 0, 90, std::max(2, (sweep.sides + 2) / 4));
    return scaled(lathe(profile, sweep), radii);
}

Sculpt cylinder(float bottomRadius, float topRadius, float height, float bevel, Sweep sweep, int bands) {
    const float half = height / 2;
    bevel = std::min(bevel, half * 0.9f);
    std::vector<Vec2> profile{{0, -half}};
    if (bevel > 0) profile.emplace_back(std::max(0.f, bottomRadius - bevel), -half);
    for (int i = 0; i <= bands; ++i)
        profile.push_back(glm::mix(Vec2(bottomRadius, bevel - half), Vec2(topRadius, half - bevel), float(i) / bands));
    if (bevel > 0) profile.emplace_back(std::max(0.f, topRadius - bevel), half);
    profile.emplace_back(0, half);
    Sculpt sculpt = lathe(profile, sweep);
    // Stretches count from the bottom cap, so the side starts at 1, or at 2 after a bevel. Caps
    // and bevels take the nearest side band: with three bands and a bevel, 0 to 6 become 0, 0, 0,
    // 1, 2, 2, 2.
    for (Face& face : sculpt.faces) face.band = std::clamp(face.band - (bevel > 0 ? 2 : 1), 0, bands - 1);
    return sculpt;
}

Sculpt capsule(float radius, float height, Sweep sweep) {
    // The height includes the round ends: radius 0.3 and height 1 put the arc centres at -0.2 and
    // 0.2. Below twice the radius, a ball remains.
    const float half = std::max(0.f, height / 2 - radius);
    const int steps = std::max(2, sweep.sides / 4);
    std::vector<Vec2> profile;
    addArc(profile, {0, -half}, radius, -90, 0, steps);
    addArc(profile, {0, half}, radius, 0, 90, steps);
    return lathe(profile, sweep);
}

Sculpt torus(float radius, float thickness, Sweep sweep) {
    std::vector<Vec2> profile;
    addArc(profile, {radius, 0}, thickness, 0, 360, thickness < 0.03f ? 4 : 6);
    // Rounding keeps the point at 360 degrees from matching the one at 0, so the profile is closed
    // exactly here.
    profile.back() = profile.front();
    return lathe(profile, sweep);
}

Sculpt polygon(std::vector<Vec2> outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    orient(outline);
    Sculpt sculpt;
    // Cuts off one ear, then starts again, since a cut can turn a neighbour into an ear. A square
    // takes two cuts. If a whole pass finds no ear, the triangles cut so far are the result.
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count];
        const Vec2 b = outline[i];
        const Vec2 c = outline[(i + 1) % count];
        if (!isEar(outline, a, b, c)) {
            ++i;
            continue;
        }
        sculpt.add({Vec3(a, 0), Vec3(b, 0), Vec3(c, 0)});
        outline.erase(outline.begin() + long(i));
        i = 0;
    }
    return sculpt;
}

Sculpt prism(std::vector<Vec2> outline, float depth) {
    // The walls below depend on the direction too, and polygon orients only its own copy.
    orient(outline);
    const float half = depth / 2;
    const Sculpt cap = polygon(outline);
    Sculpt sculpt;
    sculpt.add(cap, placement({0, 0, half}));
    sculpt.add(cap, placement({0, 0, -half}, Vec3(0), {1, 1, -1}));
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        sculpt.add({Vec3(a, -half), Vec3(b, -half), Vec3(b, half), Vec3(a, half)});
    }
    return sculpt;
}

// The path needs at least two points and no equal neighbours, or heading has no direction to
// normalise.
Sculpt tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
    const size_t last = path.size() - 1;
    const auto heading = [&](size_t i) { return glm::normalize(path[i + 1] - path[i]); };
    Vec3 across = std::abs(heading(0).y) > 0.99f ? Vec3(1, 0, 0) : glm::cross(Vec3(0, 1, 0), heading(0));
    std::vector<Ring> rings;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 before = heading(i == 0 ? 0 : i - 1);
        const Vec3 after = heading(std::min(i, last - 1));
        // The ring faces midway between the pieces it joins. The slight extra weight keeps the sum
        // from vanishing where the path turns straight back.
        const Vec3 along = glm::normalize(before + after * 1.001f);
        // Carrying the axis over from the ring before, less its part along the path, keeps the
        // tube from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        const float radius = glm::mix(startRadius, endRadius, float(i) / float(last));
        Ring& ring = rings.emplace_back();
        for (int k = 0; k <= sides; ++k) {
            // The modulo makes the last corner repeat the first exactly, which closes the ring.
            // The half step puts the corners of a four-sided tube at 45 degrees, so its sides lie
            // square to the axes.
            const float angle = 2 * PI * (float(k % sides) + 0.5f) / float(sides);
            const Vec3 out = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
            ring.push_back({.position = path[i] + out * radius});
        }
    }
    Sculpt sculpt;
    sculpt.loft(rings);
    sculpt.add(Face{.corners = Ring(rings.front().rbegin(), rings.front().rend())});
    sculpt.add(Face{.corners = rings.back(), .band = int(last) - 1});
    return sculpt;
}

Sculpt wall(Vec3 size, const std::vector<Opening>& openings) {
    const Vec3 half = size / 2.f;
    // Cuts at the edges of the openings make a grid whose cells are either solid or open. A wall 4
    // wide and 3 high with a door of 1 by 2 in its middle gives six cells, five of them solid.
    std::set<float> xCuts{-half.x, half.x};
    std::set<float> yCuts{0, size.y};
    for (const Opening& opening : openings) {
        for (float side : {-0.5f, 0.5f})
            xCuts.insert(std::clamp(opening.at.x + side * opening.size.x, -half.x, half.x));
        for (float y : {opening.at.y, opening.at.y + opening.size.y}) yCuts.insert(std::clamp(y, 0.f, size.y));
    }
    const std::vector<float> xs(xCuts.begin(), xCuts.end());
    const std::vector<float> ys(yCuts.begin(), yCuts.end());
    const auto solid = [&](Vec2 p) {
        return std::abs(p.x) < half.x && p.y > 0 && p.y < size.y &&
               std::ranges::none_of(openings, [&](const Opening& o) {
                   return std::abs(p.x - o.at.x) < o.size.x / 2 && p.y > o.at.y && p.y < o.at.y + o.size.y;
               });
    };

    Sculpt sculpt;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t k = 0; k + 1 < ys.size(); ++k) {
            const Vec2 middle((xs[i] + xs[i + 1]) / 2, (ys[k] + ys[k + 1]) / 2);
            const Vec2 cell(xs[i + 1] - xs[i], ys[k + 1] - ys[k]);
            if (!solid(middle)) continue;
            Sculpt block = box(Vec3(cell, size.z));
            // Drops a side face when the point just beyond it is solid too, as it would be hidden
            // between two blocks. Front and back faces, whose normals run along z, stay.
            std::erase_if(block.faces, [&](const Face& face) {
                const Vec3 normal = glm::normalize(face.areaNormal());
                return std::abs(normal.z) < 0.5f && solid(middle + Vec2(normal) * (cell / 2.f + 1e-3f));
            });
            sculpt.add(block, placement({middle.x, middle.y - half.y, 0}));
        }
    }
    return sculpt;
}

Sculpt tiles(Vec2 size, int columns, int rows, float gap, float stagger) {
    const Vec2 tile = size / Vec2(columns, rows);
    Sculpt sculpt;
    for (int row = 0; row < rows; ++row) {
        // A shifted row needs one more tile, and its end tiles are cut at the edges: three columns
        // shifted by half give half, whole, whole, half.
        const float shift = row % 2 == 1 ? stagger : 0;
        for (int column = 0; column < columns + (shift > 0 ? 1 : 0); ++column) {
            const Vec2 start = Vec2(float(column) - shift, row) * tile - size / 2.f;
            const Vec2 a = glm::max(start, -size / 2.f) + gap / 2;
            const Vec2 b = glm::min(start + tile, size / 2.f) - gap / 2;
            sculpt.add({{a.x, 0, a.y}, {a.x, 0, b.y}, {b.x, 0, b.y}, {b.x, 0, a.y}}, row + column);
        }
    }
    return sculpt;
}

// A Catmull-Rom spline: each piece runs from b to c, bent by their neighbours a and d, and an end
// point serves as its own neighbour. A piece omits its end, where the next begins, so 3 points at
// 4 steps give 9. One step returns the points unchanged; the list must not be empty.
std::vector<Vec3> curveThrough(const std::vector<Vec3>& points, int steps) {
    const auto at = [&](int i) { return points[size_t(std::clamp(i, 0, int(points.size()) - 1))]; };
    std::vector<Vec3> path;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            path.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    path.push_back(points.back());
    return path;
}

}  // namespace qm::modelling::shapes
