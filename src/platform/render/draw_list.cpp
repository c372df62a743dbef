/*
 * Collects triangles in one vertex list and notes which stretch of it goes with which texture,
 * clip and blending. Quads are turned into two triangles and take the same path.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>

namespace qm {

Pixel toPixel(Color color) {
    // Adding a half rounds to the nearest, so 0.5 gives 128; a NaN fails the comparison and gives
    // 0.
    const auto byte = [](float value) { return std::uint8_t(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::addTriangles(const TexturePtr& texture, std::span<const DrawVertex> corners) {
    // Only the last batch is compared: textures A, B, A make three batches, since merging the two
    // As would change what covers what.
    if (runs.empty() || runs.back().texture != texture || runs.back().clip != clip ||
        runs.back().additive != additive) {
        runs.push_back({texture, clip, additive, std::uint32_t(points.size()), 0});
    }
    points.insert(points.end(), corners.begin(), corners.end());
    runs.back().count += std::uint32_t(corners.size());
}

void DrawList::addQuad(const TexturePtr& texture, const Quad& quad) {
    addQuad(texture, quad, Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0));
}

void DrawList::addQuad(const TexturePtr& texture, const Quad& quad, Vec3 origin, Vec3 right, Vec3 up) {
    const Pixel tint = toPixel(quad.tint);
    const auto corner = [&](bool farX, bool farY) {
        return DrawVertex{origin + right * (farX ? quad.to : quad.from).x + up * (farY ? quad.to : quad.from).y,
                          Vec2((farX ? quad.uvTo : quad.uvFrom).x, (farY ? quad.uvTo : quad.uvFrom).y), tint};
    };
    addTriangles(texture, std::array{corner(false, false), corner(true, false), corner(true, true),
                                     corner(false, false), corner(true, true), corner(false, true)});
}

void DrawList::clear() {
    points.clear();
    runs.clear();
    // The clip and blending would otherwise carry over into whatever is added next.
    clip.reset();
    additive = false;
}

}  // namespace qm
