#include "platform/render/detail/lamp_map.h"

namespace qm {
namespace {

constexpr int SIDE = 192;
/// Keeps the border dark, since it is what everything outside the picture reads.
constexpr float MARGIN = 1.04f;

Vec2 fromAbove(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

void LampMap::update(const std::vector<Lamp>& lamps) {
    if (lamps == painted) return;
    painted = lamps;

    Bounds lit;
    highest = lamps.empty() ? 0 : lamps[0].position.y;
    for (const Lamp& lamp : lamps) {
        lit.include({lamp.position - lamp.range, lamp.position + lamp.range});
        highest = std::max(highest, lamp.position.y);
    }
    extent = lit.empty() ? Vec2(1) : fromAbove(lit.size()) * MARGIN;
    corner = lit.empty() ? Vec2(0) : fromAbove(lit.center()) - extent / 2.0f;

    std::vector<Vec3> light(SIDE * SIDE, Vec3(0));
    const Vec2 cell = extent / float(SIDE);
    for (const Lamp& lamp : lamps) {
        const Vec2 center = fromAbove(lamp.position) - corner;
        const glm::ivec2 first = glm::max(glm::ivec2((center - lamp.range) / cell), 0);
        const glm::ivec2 last = glm::min(glm::ivec2((center + lamp.range) / cell), SIDE - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 away = ((Vec2(x, y) + 0.5f) * cell - center) / lamp.range;
                const float fade = std::max(1 - glm::dot(away, away), 0.0f);
                light[y * SIDE + x] += lamp.light * (fade * fade * fade);
            }
        }
    }

    Picture result(SIDE, SIDE);
    std::ranges::transform(light, result.pixels().begin(), [](Vec3 sum) {
        return toPixel({std::sqrt(sum.r), std::sqrt(sum.g), std::sqrt(sum.b), 1});
    });
    picture->replace(std::move(result));
}

}  // namespace qm
