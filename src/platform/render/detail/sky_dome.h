#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace qm {

/// The sky's gradient, stars and clouds as coloured triangles on the unit sphere, to be drawn in order.
DrawList buildSkyDome(const Sky& sky);

}  // namespace qm
