#pragma once

#include <optional>

#include "bake/models/palette.h"
#include "bake/models/rig.h"

namespace qm::modelling {

/// A person's proportions, as factors on an average adult, and clothes.
struct Physique {
    Physique(Line& line, const Palette& palette);

    float size = 1;
    float legs = 1;
    float girth = 1;
    float belly = 1;
    float shoulders = 1;
    float head = 1;
    bool sleeveless = false;
    bool longSleeved = false;
    bool shorts = false;
    Vec3 skin{1};
    Vec3 shirt{1};
    Vec3 trousers{1};
    Vec3 shoes{1};
    std::optional<Vec3> stripes;
    std::optional<Vec3> skirt;
    std::optional<Vec3> apron;
};

/// Builds a person's skeleton and skin, with a blank head, into an empty figure.
Rig buildPerson(const Physique& physique, Figure& figure);

}  // namespace qm::modelling
