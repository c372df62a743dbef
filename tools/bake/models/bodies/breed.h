#pragma once

#include "bake/models/palette.h"

namespace qm::modelling {

/// The outline of an ear or a tail: points (z, y) from its root, each with its radius.
struct Appendage {
    std::vector<Vec3> points;
    float flatness = 1;
    Vec3 turn{0};    // of the right ear
    float seat = 0;  // degrees from the crown to an ear's root
    float shag = 0;
    bool pompom = false;
};

/// A dog's row of proportions. Each number is a factor on the starter dog, or, where that is 0, an amount of something
/// extra.
struct Breed {
    Breed(Line& line, const Palette& palette);

    float size = 1;
    float legs = 1;
    float bone = 1;  // the thickness of the legs
    float length = 1;
    float chest = 1;
    float waist = 1;
    float width = 1;
    float neck = 1;
    float head = 1;
    float skull = 1;   // its width
    float muzzle = 1;  // its length
    float snout = 1;   // its thickness
    float ruff = 0;
    float cheeks = 0;
    float jowls = 0;
    float beard = 0;
    float pompoms = 0;
    float skirt = 0;
    Appendage ear;
    Appendage tail;
    Vec3 eyes{0};
    std::string coat;
};

}  // namespace qm::modelling
