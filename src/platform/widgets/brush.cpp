#include "platform/widgets/brush.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/draw_list.h"
#include "platform/widgets/sprite_art.h"

namespace qm {
namespace {

/// A stretch along one axis, and the texture coordinates at its ends.
struct Band {
    float from, to, uvFrom, uvTo;

    Band within(float low, float high) const {
        const float start = std::max(from, low), end = std::min(to, high);
        return {start, end, lerp(uvFrom, uvTo, inverseLerp(from, to, start)),
                lerp(uvFrom, uvTo, inverseLerp(from, to, end))};
    }
};

/// Rim, middle and rim. The rims are `first` and `last` of a picture that is `whole` long, drawn at `scale`.
std::array<Band, 3> slices(float start, float length, float first, float last, float whole, float scale) {
    const float inner = start + first * scale, outer = start + length - last * scale;
    const float uvInner = first / whole, uvOuter = 1 - last / whole;
    return {{{start, inner, 0, uvInner}, {inner, outer, uvInner, uvOuter}, {outer, start + length, uvOuter, 1}}};
}

/// Rims that have no room shrink on both axes alike, so that corners stay round.
float rimScale(const Insets& rim, Vec2 room) {
    const Vec2 needed(rim.left + rim.right, rim.top + rim.bottom);
    return std::min({1.0f, needed.x > 0 ? room.x / needed.x : 1, needed.y > 0 ? room.y / needed.y : 1});
}

}  // namespace

Brush::Brush(DrawList& list, const Mat4& toCanvas, Vec2 screen, float pixelsPerUnit, Color light)
    : list(list), pixelsPerUnit(pixelsPerUnit), light(light) {
    const Vec3 scale(pixelsPerUnit, -pixelsPerUnit, 0);
    right = Vec3(toCanvas[0]) * scale;
    up = Vec3(toCanvas[1]) * scale;
    origin = Vec3(toCanvas[3]) * scale + Vec3(screen / 2.0f, 0);
}

void Brush::picture(const TexturePtr& texture, Rect area, Color tint) {
    patch(texture, area.min(), area.max(), {0, 1}, {1, 0}, tint);
}

void Brush::sharpPicture(const TexturePtr& texture, Vec2 topLeft) {
    const Vec2 size = Vec2(texture->width(), -texture->height()) / pixelsPerUnit;
    // Text that is growing or turning would tremble if it were snapped.
    const bool atRest = glm::distance(right, Vec3(pixelsPerUnit, 0, 0)) < 1e-4f;
    const Vec3 corner = atRest ? glm::round(toPixels(topLeft)) : toPixels(topLeft);
    list.addQuad(texture, {.to = size, .tint = light}, corner, right, up);
}

void Brush::sprite(const SpriteArt& art, Rect area, Rect shown, Color tint) {
    const Insets& rim = art.slice();
    const float scale = rimScale(rim, area.size());
    for (const Band& row : slices(area.y, area.height, rim.bottom, rim.top, art.size().y, scale)) {
        for (const Band& column : slices(area.x, area.width, rim.left, rim.right, art.size().x, scale)) {
            const Band x = column.within(shown.min().x, shown.max().x), y = row.within(shown.min().y, shown.max().y);
            if (x.from >= x.to || y.from >= y.to) continue;
            patch(art.texture(), {x.from, y.from}, {x.to, y.to}, {x.uvFrom, 1 - y.uvFrom}, {x.uvTo, 1 - y.uvTo}, tint);
        }
    }
}

void Brush::sector(const SpriteArt& art, Rect area, float share, Color tint) {
    const Pixel color = toPixel(lit(tint));
    const auto corner = [&](Vec2 offset) {  // -1 to 1 across the area
        return DrawVertex{toPixels(area.center() + offset * area.size() / 2.0f),
                          (Vec2(offset.x, -offset.y) + 1.0f) / 2.0f, color};
    };
    const auto onEdge = [&](float turns) {
        const Vec2 hand(std::sin(turns * 2 * PI), std::cos(turns * 2 * PI));
        return corner(hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    constexpr float EIGHTH = 0.125f;  // no triangle may span a corner of the area
    for (int step = 0; step * EIGHTH < share; ++step) {
        const float start = step * EIGHTH;
        const std::array triangle{corner({0, 0}), onEdge(start), onEdge(std::min(share, start + EIGHTH))};
        list.addTriangles(art.texture(), triangle);
    }
}

void Brush::patch(const TexturePtr& texture, Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo, Color tint) {
    list.addQuad(texture, {from, to, uvFrom, uvTo, lit(tint)}, origin, right, up);
}

}  // namespace qm
