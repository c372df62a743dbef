#pragma once

#include "bake/models/sculpt.h"

/// The plain solids that models are put together from. Each is centred on the origin unless it is given by points.
namespace qm::modelling::shapes {

/// How finely, and how far, a shape goes round the y axis. An arc is centred on +z.
struct Sweep {
    int sides = 10;
    float degrees = 360;
};

/// An opening in a wall: the middle of its lower edge, from the middle of the wall's, and its size.
struct Opening {
    Vec2 at;
    Vec2 size;
};

/// The number of sides at which a circle of this radius looks round enough.
int sidesFor(float radius);

Sculpt box(Vec3 size, float bevel = 0);
/// Turns (radius, height) points, which run up the outside, about the y axis.
Sculpt lathe(const std::vector<Vec2>& profile, Sweep sweep);
Sculpt ball(Vec3 radii, Sweep sweep);
/// The upper half of a ball, closed underneath.
Sculpt dome(Vec3 radii, Sweep sweep);
Sculpt cylinder(float bottomRadius, float topRadius, float height, float bevel, Sweep sweep, int bands = 1);
Sculpt capsule(float radius, float height, Sweep sweep);
Sculpt torus(float radius, float thickness, Sweep sweep);
/// A flat outline in x and y, facing +z. It may be concave and run either way round.
Sculpt polygon(std::vector<Vec2> outline);
/// An outline in x and y, given a depth along z.
Sculpt prism(std::vector<Vec2> outline, float depth);
Sculpt tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides);
/// A box with openings through its depth.
Sculpt wall(Vec3 size, const std::vector<Opening>& openings);
/// A level surface of tiles, each with its own band; odd rows are shifted by `stagger` of a tile.
Sculpt tiles(Vec2 size, int columns, int rows, float gap, float stagger);

/// A smooth path through the points, with `steps` pieces between each two.
std::vector<Vec3> curveThrough(const std::vector<Vec3>& points, int steps);

}  // namespace qm::modelling::shapes
