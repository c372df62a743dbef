/*
 * Paints small white pictures whose alpha holds a particle's shape, and keeps one per shape for as
 * long as the loaded assets exist.
 */
#include "platform/render/detail/speck_texture.h"

#include "platform/render/draw_list.h"
#include "platform/render/loaded_assets.h"

namespace qm {
namespace {

constexpr int SIDE = 64;
constexpr float EDGE_SHARPNESS = 14;

/// How much of the point is covered, in a square from -1 to 1.
float cover(Particles::Shape shape, Vec2 point) {
    const float radius = glm::length(point);
    switch (shape) {
        case Particles::Shape::Puff: return glm::smoothstep(0.0f, 0.75f, 1 - radius);
        // The ring covers radii from 0.70 to 0.94, and is negative on either side. One pixel is
        // 2/64 wide, so with a slope of 14 cover changes by about 0.44 per pixel, which softens
        // the edge.
        case Particles::Shape::Ring: return (0.12f - std::abs(radius - 0.82f)) * EDGE_SHARPNESS;
        case Particles::Shape::Star:
            return (1 - std::pow(std::abs(point.x), 0.6f) - std::pow(std::abs(point.y), 0.6f)) * EDGE_SHARPNESS;
        default: return (0.96f - radius) * EDGE_SHARPNESS;
    }
}

TexturePtr paintSpeck(Particles::Shape shape) {
    Picture picture(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Samples at pixel centres, from -0.984 to 0.984, so the shape is symmetric.
            picture.at(x, y) = toPixel({1, 1, 1, cover(shape, (Vec2(x, y) + 0.5f) * (2.0f / SIDE) - 1.0f)});
        }
    }
    return Texture::create(std::move(picture), {.mipmaps = true});
}

}  // namespace

TexturePtr speckTexture(Particles::Shape shape) {
    if (shape == Particles::Shape::Square) return nullptr;
    if (!LoadedAssets::exists()) return paintSpeck(shape);
    // A reference to the slot, so the assignment below stores the picture for later calls.
    TexturePtr& texture = LoadedAssets::get().specks[int(shape)];
    if (!texture) texture = paintSpeck(shape);
    return texture;
}

}  // namespace qm
