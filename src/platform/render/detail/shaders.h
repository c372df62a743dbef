#pragma once

#include "platform/render/detail/program.h"

namespace qm::gl {

/// Lit meshes. Switches: TEXTURED, SHADOWS, LAMPS; BLOBS is a count.
extern const ShaderSource SURFACE_SHADER;
/// Meshes into the shadow map.
extern const ShaderSource DEPTH_SHADER;
/// Draw lists. Switch: TEXTURED.
extern const ShaderSource FLAT_SHADER;
/// Copies a finished picture over the whole target, blurred along its edges. Draw three vertices without data.
extern const ShaderSource EDGE_SHADER;

}  // namespace qm::gl
