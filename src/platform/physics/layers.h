#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/layer_mask.h"

// The table of layers in assets/physics/layers.yaml, read when it is first needed.
namespace qm {

/// By number; empty for a layer that has no name.
const std::vector<std::string>& layerNames();
/// Throws for an unknown name.
int layerNamed(std::string_view name);
/// The layers that collide with this one, and that notice each other as trigger and visitor.
LayerMask layersMeeting(int layer);

}  // namespace qm
