#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/atmosphere.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"

namespace qm {

/// How a mesh looks its shadows up in the sun's map: not at all past the patch that shows them, with one sample where a
/// texel of the map is smaller than a pixel, and smoothed over several nearer.
enum class ShadowLookup { None, Single, Smoothed };

/// One mesh to draw. It points into its renderer, and so lasts for one frame only.
struct DrawItem {
    const MeshPtr* mesh = nullptr;
    std::span<const MaterialPtr> materials;
    Mat4 world{1};
    std::span<const Mat4> pose;  ///< for a skinned mesh, from mesh to world space for each bone
    float depth = 0;
    float tolerance = 0;        ///< how far, in the mesh's own units, a simpler version may stray
    float shadowTolerance = 0;  ///< the same in the shadow map
    float seeThrough = 0;       ///< how far what is behind shows through, as `Renderer::seeThrough`
    bool visible = true;
    bool castsShadow = false;
    ShadowLookup shadows = ShadowLookup::None;
};

/// A light that shines all round.
struct Lamp {
    Vec3 position{0};
    Vec3 light{0};
    float range = 1;

    bool operator==(const Lamp&) const = default;
};

struct Spot : Lamp {
    Vec3 direction = FORWARD;
    float coneCosine = 0;
};

/// A round shadow thrown straight down.
struct Blob {
    Vec3 position{0};
    float radius = 1;
    float reach = 1;
};

/// A soft patch of shade under a thing, which shows only if there is a surface at that height.
struct Footprint {
    Vec3 center{0};
    Vec3 across = RIGHT;
    Vec2 halfSize{0};
    float strength = 0;
};

/// Everything that one camera sees, free of the scene and of the graphics library.
struct Frame {
    static constexpr int MAX_BLOBS = 6;

    Mat4 viewProjection{1};
    Vec3 eye{0};
    Color background{0, 0, 0, 1};
    Atmosphere atmosphere;
    bool showSky = false;
    QualityPreset quality = QUALITY_PRESETS[0];
    double time = 0;

    Vec3 towardSun{0, 1, 0};
    Vec3 sunlight{0};
    std::optional<Mat4> sunViewProjection;  ///< set when the sun throws mapped shadows
    std::optional<Spot> spot;
    std::vector<Lamp> lamps;
    std::vector<Blob> blobs;
    std::vector<Footprint> footprints;  ///< from the lowest to the highest

    std::vector<DrawItem> items;
    DrawList sprites;
};

/// What the last frame cost, shadows and overlay included.
struct DrawStats {
    int draws = 0;
    int triangles = 0;
    /// Meshes and textures sent to the graphics card, which a frame pays for the first time they are drawn.
    int meshUploads = 0;
    int textureUploads = 0;
};

}  // namespace qm
