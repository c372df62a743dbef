#pragma once

#include <array>

#include "platform/render/material.h"

namespace qm {

/// Fog that grows evenly from `start` to `end` metres in front of the camera.
struct Fog {
    bool enabled = false;
    Color color{0.686f, 0.87f, 0.93f, 1};
    float start = 15;
    float end = 25;
    float density = 0.01f;  ///< kept with the scene; even fog has no use for it
};

/// The light and air of a scene. Every scene starts from these defaults.
struct Atmosphere {
    Color ambient{0.58f, 0.58f, 0.58f, 1};
    Fog fog;
    MaterialPtr sky;  ///< null for none
};

/// What a quality level buys in drawing.
struct QualityPreset {
    enum class Smoothing { Never, OnHardware, Always };

    int shadowMapSize;   ///< 0 for no mapped shadows
    float shadowRadius;  ///< metres around the action that get shadows
    Smoothing smoothEdges;
    float detailError;     ///< a mesh is simplified until its surface is off by this part of the picture's height
    float smallestObject;  ///< things smaller than this part of the picture's height are left out
};

/// The highest quality spreads the texels of the shadow map as finely as the middle one does, over a larger area: on
/// the software renderer each one more costs, and finer would not show through the smoothing of their edges.
inline constexpr std::array<QualityPreset, 3> QUALITY_PRESETS{{
    {0, 0, QualityPreset::Smoothing::Never, 0.9f / 720, 5.0f / 720},
    {1536, 12, QualityPreset::Smoothing::OnHardware, 0.6f / 720, 4.0f / 720},
    {1664, 13, QualityPreset::Smoothing::Always, 0.4f / 720, 2.0f / 720},
}};

}  // namespace qm
