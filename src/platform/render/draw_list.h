#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace qm {

Pixel toPixel(Color color);

/// A corner of a tinted, textured triangle.
struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Pixel tint;
};

/// An axis-aligned patch of a texture and where it goes. The corner `from` shows `uvFrom`, and `to` shows `uvTo`.
struct Quad {
    Vec2 from{0};
    Vec2 to{0};
    Vec2 uvFrom{0};
    Vec2 uvTo{1};
    Color tint{1, 1, 1, 1};
};

/// Unlit, blended triangles that are drawn in the order they were added, from both sides.
///
/// In the overlay, positions are pixels from the top-left corner of the window (y down). In the world they are metres.
/// A null texture is plain white. Neighbours with the same texture and clip share one draw call.
class DrawList {
public:
    struct Batch {
        TexturePtr texture;
        std::optional<PixelRect> clip;
        bool additive = false;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// Confines what is added next to a part of the window; none lifts the limit.
    void setClip(std::optional<PixelRect> rect) { clip = rect; }
    /// Makes what is added next brighten what is behind it instead of covering it.
    void setAdditive(bool on) { additive = on; }

    /// Three vertices for each triangle.
    void addTriangles(const TexturePtr& texture, std::span<const DrawVertex> corners);
    void addQuad(const TexturePtr& texture, const Quad& quad);
    /// A quad in the plane whose point (x, y) lies at `origin + x * right + y * up`. With a camera's right and up
    /// it faces that camera.
    void addQuad(const TexturePtr& texture, const Quad& quad, Vec3 origin, Vec3 right, Vec3 up);
    void clear();

    std::span<const DrawVertex> vertices() const { return points; }
    std::span<const Batch> batches() const { return runs; }

private:
    std::vector<DrawVertex> points;
    std::vector<Batch> runs;
    std::optional<PixelRect> clip;
    bool additive = false;
};

}  // namespace qm
