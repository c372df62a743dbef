#include "platform/render/detail/lamp_map.h"

namespace qm {
namespace {

constexpr int SIDE = 192;
/// Keeps the border dark, since it is what everything outside the picture reads.
constexpr float MARGIN = 1.04f;
/// How far above the highest lamp the surface shader lets the light die away.
constexpr float FADE_ABOVE = 3;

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
    this->cell = std::max(cell.x, cell.y);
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

bool LampMap::reaches(const Bounds& box) const {
    if (box.empty()) return !painted.empty();
    if (box.min.y >= highest + FADE_ABOVE) return false;
    // A filtered look-up blends the texels whose middles lie within a texel of it either way, and a texel is lit where
    // its middle is within a lamp's range.
    const float blur = cell * glm::root_two<float>();
    return std::ranges::any_of(painted, [&](const Lamp& lamp) {
        const Vec2 center = fromAbove(lamp.position);
        const Vec2 nearest = glm::clamp(center, fromAbove(box.min), fromAbove(box.max));
        return glm::distance(nearest, center) < lamp.range + blur;
    });
}

/// The box is taken as the ball around it.
bool spotReaches(const Spot& spot, const Bounds& box) {
    if (box.empty()) return true;
    const Vec3 away = box.center() - spot.position;
    const float radius = glm::length(box.size()) / 2;
    const float along = glm::dot(away, spot.direction);
    if (glm::length(away) >= spot.range + radius) return false;
    if (spot.coneCosine <= 0) return true;
    if (along <= -radius) return false;
    // How far the ball's middle lies outside the cone, measured square to its side.
    const float across = std::sqrt(std::max(glm::dot(away, away) - along * along, 0.0f));
    const float coneSine = std::sqrt(1 - spot.coneCosine * spot.coneCosine);
    return across * spot.coneCosine - along * coneSine < radius;
}

}  // namespace qm
