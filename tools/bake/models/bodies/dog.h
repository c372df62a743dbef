#pragma once

#include "bake/models/bodies/breed.h"
#include "bake/models/rig.h"

namespace qm::modelling {

/// Builds a dog's skeleton, grips and skin into an empty figure.
Rig buildDog(const Breed& breed, const Palette& palette, Figure& figure);

}  // namespace qm::modelling
