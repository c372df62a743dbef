#pragma once

#include "bake/models/figure.h"

namespace qm::modelling {

/// The figure as the bytes of a binary glTF file: x mirrored, colours linear, and each clip's `loop` and `events`
/// in its extras.
std::string writeGlb(const Figure& figure);

}  // namespace qm::modelling
