#pragma once

#include "bake/models/sculpt.h"

namespace qm::modelling {

/// A cut across a limb: an ellipse that is `radii.x` to either side and `radii.y` the other way.
struct Section {
    Vec3 centre{0};
    Vec2 radii{0};
    Binding binding{};
    /// Metres that every other corner is drawn out along the limb, which makes a shaggy hem.
    float shag = 0;
};

/// The name of the left (-1) or the right (1) of a pair.
inline std::string sided(const std::string& name, float side) {
    return name + (side < 0 ? "L" : "R");
}

inline Binding boundTo(int joint) {
    return {joint, joint, 0};
}

/// A smooth skin over sections that follow a path in a plane of constant x. Its ends are domes, as high as `caps` times
/// their radius. u runs along it from 0 to 1, and v around it: from the top if it points forwards, from the front if
/// down.
Sculpt limb(std::vector<Section> sections, int sides, Vec2 caps = Vec2(1));

/// Gives every corner a colour and a joint.
Sculpt dyed(Sculpt sculpt, Vec3 color, int joint);

}  // namespace qm::modelling
