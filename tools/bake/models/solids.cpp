/*
 * Turns the name of a shape and the measures after it into a Solid. readSolid looks the name up in
 * SOLIDS, and the reader found there takes its numbers from the line at once, in the order they
 * are written. What it returns holds those numbers by value in make, which builds the faces later,
 * once the Styling is known. Shapes that styling cannot change are built straight away and wrapped
 * by fixed.
 */
#include "bake/models/solids.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qm::modelling {
namespace {

// Creases are set against the bend between neighbouring sides: a tube of 5 sides bends by 72
// degrees and is smooth under 80, while a beam bends by 90 and stays sharp under 35.
constexpr float FLAT = 0;
constexpr float OUTLINE_CREASE = 35;
constexpr float ROUND_CREASE = 70;
constexpr float TUBE_CREASE = 80;

// The braces matter: they evaluate the two reads from left to right, which the parentheses of a
// call would not promise.
Vec2 readArea(Line& line) {
    return Vec2{line.positive(), line.positive()};
}

/// The radius that sets a ball's sides. Its triangles grow with their square, so big balls get no more than middling
/// ones.
float detailOf(Vec3 v) {
    // With the cap at 0.3, sidesFor gives at most 12 sides.
    return std::min(std::max({v.x, v.y, v.z}), 0.3f);
}

Sculpt placed(Sculpt sculpt, Vec3 position, Vec3 degrees = Vec3(0)) {
    sculpt.transform(placement(position, degrees));
    return sculpt;
}

/// A shape that no styling changes.
Solid fixed(Sculpt sculpt, float crease = FLAT, bool stands = true) {
    return {
        .make = [sculpt = std::move(sculpt)](const Styling&) { return sculpt; }, .crease = crease, .stands = stands};
}

/// An outline in z and y, centred and given a width along x.
Solid sideOutline(const std::vector<Vec2>& outline, Vec3 size) {
    // The outline runs from (0, 0) to (size.z, size.y). The turn lays its first coordinate along z
    // and its depth along x, and the move, which comes after the turn, centres it.
    return fixed(placed(shapes::prism(outline, size.x), {0, -size.y / 2, -size.z / 2}, {0, -90, 0}));
}

Solid box(Line& line) {
    // A box with holes is built by wall, which has no bevel, so its rounding is not used.
    return {.make = [size = line.size()](const Styling& style) {
        return style.holes.empty() ? shapes::box(size, style.round) : shapes::wall(size, style.holes);
    }};
}

Solid ball(Line& line) {
    const Vec3 radii = line.size();
    return {[=](const Styling& style) { return shapes::ball(radii, style.sweep(detailOf(radii))); }, 89};
}

Solid dome(Line& line) {
    const Vec3 radii = line.size();
    return {[=](const Styling& style) { return shapes::dome(radii, style.sweep(detailOf(radii))); }, ROUND_CREASE};
}

// The wider end sets the number of sides. The crease of 61 smooths even six sides, which bend by
// 60 degrees, but keeps the right angle at an unbevelled cap sharp.
Solid turned(float bottom, float height, float top) {
    return {[=](const Styling& style) {
                return shapes::cylinder(bottom, top, height, style.round, style.sweep(std::max(bottom, top)),
                                        style.bands);
            },
            61};
}

Solid cylinder(Line& line) {
    const Vec2 size = readArea(line);
    return turned(size.x, size.y, line.numberOr(size.x));
}

Solid cone(Line& line) {
    const Vec2 size = readArea(line);
    return turned(size.x, size.y, 0);
}

Solid capsule(Line& line) {
    const Vec2 size = readArea(line);
    return {[=](const Styling& style) { return shapes::capsule(size.x, size.y, style.sweep(size.x)); }, ROUND_CREASE};
}

Solid torus(Line& line) {
    const Vec2 radii = readArea(line);
    return {[=](const Styling& style) { return shapes::torus(radii.x, radii.y, style.sweep(radii.x)); },
            radii.y < 0.03f ? 110 : TUBE_CREASE};
}

// A profile of one stretch, from the rim to the centre, gives a single flat layer without
// thickness.
Solid disc(Line& line) {
    return {.make = [radius = line.positive()](const Styling& style) {
        return shapes::lathe({{radius, 0}, {0, 0}}, style.sweep(radius));
    }};
}

Solid lathe(Line& line) {
    std::vector<Vec2> profile = line.points2(2);
    // Counted before points are added below: n points have n - 1 stretches, numbered from 0.
    const int lastBand = int(profile.size()) - 2;
    const float radius = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    // An open profile is led to the axis at both ends, which closes it with caps. A closed one
    // gets its first point twice instead, so that one extra stretch comes first in both cases and
    // make can take 1 off each band.
    if (profile.front() != profile.back()) {
        profile.insert(profile.begin(), {0, profile.front().y});
        profile.emplace_back(0, profile.back().y);
    } else {
        profile.insert(profile.begin(), profile.front());
    }
    // Twice the signed area between profile and axis; the sign tells which way the profile runs.
    // Points (1, 0) and (1, 2) give 4, and the same points from the top down give -4.
    float volume = 0;
    for (size_t i = 1; i < profile.size(); ++i)
        volume += (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y);
    const auto make = [=](const Styling& style) {
        Sculpt sculpt = shapes::lathe(profile, style.sweep(radius));
        for (Face& face : sculpt.faces) {
            face.band = std::clamp(face.band - 1, 0, lastBand);
            if (volume < 0) face.flip();
        }
        return sculpt;
    };
    return {.make = make, .crease = 61, .stands = false};
}

Solid prism(Line& line) {
    const float depth = line.positive();
    return fixed(shapes::prism(line.points2(3), depth), OUTLINE_CREASE, false);
}

Solid slab(Line& line) {
    const float height = line.positive();
    return fixed(placed(shapes::prism(line.points2(3), height), {0, height / 2, 0}, {90, 0, 0}), OUTLINE_CREASE, false);
}

Solid star(Line& line) {
    const Vec2 size = readArea(line);
    // Tips and notches take turns, hence twice the count; the first tip points straight up.
    const int corners = 2 * (line.atNumber() ? line.count() : 5);
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * PI * float(i) / float(corners);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * size.x * (i % 2 == 0 ? 1 : 0.5f));
    }
    return fixed(shapes::prism(outline, size.y));
}

Solid along(Line& line, float radius, int sides, float crease) {
    const std::vector<Vec3> points = line.points3(2);
    // Equal neighbours would leave tube without a direction between them. A path may still come
    // back to an earlier point.
    if (std::ranges::adjacent_find(points) != points.end()) line.fail("a point of the path is given twice");
    const auto make = [=](const Styling& style) {
        return shapes::tube(shapes::curveThrough(points, style.curve), radius, style.tip.value_or(radius),
                            style.sides > 0 ? style.sides : sides);
    };
    return {.make = make, .crease = crease, .stands = false};
}

Solid tube(Line& line) {
    const float radius = line.positive();
    return along(line, radius, radius < 0.02f ? 5 : radius < 0.06f ? 6 : 8, TUBE_CREASE);
}

Solid beam(Line& line) {
    // The tube's radius reaches to its corners, so the width is divided by the root of 2: a radius
    // of 0.0707 gives sides 0.1 wide.
    return along(line, line.positive() / std::sqrt(2.f), 4, OUTLINE_CREASE);
}

Solid wedge(Line& line) {
    const Vec3 size = line.size();
    return sideOutline({{0, 0}, {size.z, 0}, {0, size.y}}, size);
}

Solid roof(Line& line) {
    const Vec3 size = line.size();
    return sideOutline({{0, 0}, {size.z, 0}, {size.z / 2, size.y}}, size);
}

Solid stairs(Line& line) {
    const Vec3 size{line.positive(), line.positive(), line.positive()};
    const int steps = line.count();
    const Vec2 step = Vec2(size.z, size.y) / float(steps);
    // Along the ground, then up the steps towards z = 0. Two steps add (2, 1), (1, 1), (1, 2) and
    // (0, 2), in units of one step.
    std::vector<Vec2> outline{{0, 0}, {size.z, 0}};
    for (int i = 1; i <= steps; ++i) {
        outline.push_back(step * Vec2(steps - i + 1, i));
        outline.push_back(step * Vec2(steps - i, i));
    }
    return sideOutline(outline, size);
}

Sculpt frameOf(Vec3 size, float border) {
    // A border of half the width or height, or more, leaves no opening.
    return shapes::wall(size, {{{0, border}, Vec2(size) - 2 * border}});
}

Solid frame(Line& line) {
    const Vec3 size{line.positive(), line.positive(), line.positive()};
    return fixed(frameOf(size, line.positive()));
}

Solid tray(Line& line) {
    const Vec3 size{line.positive(), line.positive(), line.positive()};
    const float wall = line.positive();
    // The walls are a frame laid flat, raised by half the floor's thickness to rest on it. At
    // height 1 and thickness 0.1, the floor fills -0.5 to -0.4 and the walls -0.4 to 0.5.
    Sculpt sculpt = placed(frameOf({size.x, size.z, size.y - wall}, wall), {0, wall / 2, 0}, {90, 0, 0});
    sculpt.add(shapes::box({size.x, wall, size.z}), placement({0, (wall - size.y) / 2, 0}));
    return fixed(sculpt);
}

Solid plane(Line& line) {
    return fixed(shapes::tiles(readArea(line), 1, 1, 0, 0));
}

Solid panel(Line& line) {
    return fixed(placed(shapes::tiles(readArea(line), 1, 1, 0, 0), Vec3(0), {90, 0, 0}));
}

Solid tiled(Line& line, float stagger) {
    const Vec2 size = readArea(line);
    const int columns = line.count();
    const int rows = line.count();
    return {.make = [=](const Styling& style) { return shapes::tiles(size, columns, rows, style.gap, stagger); },
            .banded = true};
}

const std::map<std::string, Solid (*)(Line&)> SOLIDS = {
    {"box", box},
    {"ball", ball},
    {"dome", dome},
    {"cyl", cylinder},
    {"cone", cone},
    {"capsule", capsule},
    {"torus", torus},
    {"disc", disc},
    {"lathe", lathe},
    {"prism", prism},
    {"slab", slab},
    {"star", star},
    {"tube", tube},
    {"beam", beam},
    {"wedge", wedge},
    {"roof", roof},
    {"stairs", stairs},
    {"frame", frame},
    {"tray", tray},
    {"plane", plane},
    {"panel", panel},
    {"tiles", [](Line& line) { return tiled(line, 0); }},
    {"planks", [](Line& line) { return tiled(line, 0.5f); }},
};

}  // namespace

std::optional<Solid> readSolid(const std::string& name, Line& line) {
    // An unknown name returns before anything is read from the line.
    const auto found = SOLIDS.find(name);
    return found == SOLIDS.end() ? std::nullopt : std::optional(found->second(line));
}

}  // namespace qm::modelling
