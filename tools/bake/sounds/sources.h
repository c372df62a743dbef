#pragma once

#include "bake/sounds/layer.h"

namespace qm::synth {

/// Fills `out` with the layer's raw source, its pitch multiplied by `scale`. Curves run over `seconds`.
void renderSource(const Layer& layer, float scale, float seconds, Dice& dice, Signal& out);

}  // namespace qm::synth
