#pragma once

#include <functional>
#include <optional>

#include "bake/models/line.h"
#include "bake/models/shapes.h"

namespace qm::modelling {

/// The words of a line that change how its shape is made.
struct Styling {
    float round = 0;
    int sides = 0;  // 0 leaves it to the size
    float arc = 360;
    int bands = 1;
    float gap = 0;
    int curve = 1;
    std::optional<float> tip;
    std::vector<shapes::Opening> holes;

    shapes::Sweep sweep(float radius) const { return {sides > 0 ? sides : shapes::sidesFor(radius), arc}; }
};

/// A shape whose measures have been read, waiting for the rest of its line.
struct Solid {
    std::function<Sculpt(const Styling&)> make;
    /// Edges that bend less than this many degrees are shaded smoothly.
    float crease = 56;
    /// Unless it is placed, it stands on the ground; a shape that is given by points stays where they are.
    bool stands = true;
    /// Its colours alternate over its own pieces, and not only from copy to copy.
    bool banded = false;
};

/// Reads the measures of the shape of that name; nothing if there is no such shape.
std::optional<Solid> readSolid(const std::string& name, Line& line);

}  // namespace qm::modelling
