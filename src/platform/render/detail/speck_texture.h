#pragma once

#include "platform/render/particles.h"

namespace qm {

/// A white picture of the shape; null for the square, which needs none.
TexturePtr speckTexture(Particles::Shape shape);

}  // namespace qm
