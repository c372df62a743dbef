#pragma once

#include "platform/render/detail/program.h"

namespace qm::gl {

/// Lit meshes. Switches: TEXTURED, SHADOWS (SMOOTH_SHADOWS with several samples of the map), LAMP_POOLS, SPOT.
extern const ShaderSource SURFACE_SHADER;
/// One blob shadow, over meshes that have been drawn lit.
extern const ShaderSource BLOB_SHADER;
/// Meshes into the shadow map.
extern const ShaderSource DEPTH_SHADER;
/// Draw lists. Switch: TEXTURED.
extern const ShaderSource FLAT_SHADER;
/// Copies a finished picture over the whole target, blurred along its edges. Draw three vertices without data.
extern const ShaderSource EDGE_SHADER;

}  // namespace qm::gl
