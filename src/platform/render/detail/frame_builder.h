#pragma once

#include "platform/render/frame.h"

namespace qm {

class Camera;

/// Fills a frame with what a camera sees of the scene: its lights, and the meshes and drawings that survive culling.
/// The frame's atmosphere and quality are already set.
void gatherScene(Frame& frame, const Camera& camera, float aspect, bool allowShadows);

}  // namespace qm
