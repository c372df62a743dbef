#pragma once

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace qm {

class DrawList;
class SpriteArt;

/// Draws into the overlay in one widget's own space: canvas units from its object's origin, y up.
class Brush {
public:
    /// `toCanvas` is the object's matrix, `screen` the window's size in pixels. `light` multiplies every tint, and its
    /// alpha, which includes the widget's own, replaces the tint's.
    Brush(DrawList& list, const Mat4& toCanvas, Vec2 screen, float pixelsPerUnit, Color light);

    /// Pixels to the canvas unit, whatever the object's own scale.
    float density() const { return pixelsPerUnit; }

    /// A null texture is plain white.
    void picture(const TexturePtr& texture, Rect area, Color tint);
    /// A picture made for this density, moved onto whole pixels so that it stays sharp.
    void sharpPicture(const TexturePtr& texture, Vec2 topLeft);
    /// Lays a sprite over `area`, keeping its rim if it has one, and draws what falls inside `shown`.
    void sprite(const SpriteArt& art, Rect area, Rect shown, Color tint);
    /// The sector of a sprite that a clock's hand sweeps in `share` of a turn from twelve.
    void sector(const SpriteArt& art, Rect area, float share, Color tint);

private:
    void patch(const TexturePtr& texture, Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo, Color tint);
    Color lit(Color tint) const { return tint.withAlpha(1) * light; }
    Vec3 toPixels(Vec2 point) const { return origin + point.x * right + point.y * up; }

    DrawList& list;
    Vec3 origin, right, up;
    float pixelsPerUnit;
    Color light;
};

}  // namespace qm
