/*
 * Shades footprints level by level: the lower quads of a level write its mark to the stencil, then
 * its upper quads darken the pixels that carry that mark. `draw` needs the footprints sorted by
 * height, because it cuts them into consecutive runs. Depth and stencil state set here stays in
 * force inside `FlatPass::draw`.
 */
#include "platform/render/detail/contact_pass.h"

#include "platform/render/detail/flat_pass.h"

namespace qm::gl {
namespace {

constexpr float ABOVE = 0.016f;
constexpr float BELOW = 0.06f;
/// Bases this close in height share their two draws.
constexpr float SAME_LEVEL = 0.02f;
/// Seen from the side, the lower quad must be larger to lie behind all of the upper one.
constexpr float LOWER_QUAD_MARGIN = 0.5f;
// The marks run from 1 to 255, as 0 is the cleared stencil; levels beyond that are not drawn.
constexpr int STENCIL_VALUES = 255;
constexpr Color SHADE{0.04f, 0.05f, 0.16f};

TexturePtr paintSoftSquare() {
    constexpr int SIDE = 48;
    Picture picture(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const Vec2 point = glm::abs((Vec2(x, y) + 0.5f) * (2.0f / SIDE) - 1.0f);
            // The cube root of x³ + y³ gives outlines between a circle and a square; the corners
            // exceed 1 and so get alpha 0.
            const float radius = std::cbrt(glm::dot(point * point, point));
            picture.at(x, y) = toPixel({1, 1, 1, glm::smoothstep(0.0f, 0.62f, 1 - radius)});
        }
    }
    return Texture::create(std::move(picture));
}

}  // namespace

ContactPass::ContactPass(FlatPass& flats) : flats(flats), softSquare(paintSoftSquare()) {}

void ContactPass::draw(const Frame& frame) {
    glEnable(GL_STENCIL_TEST);
    auto first = frame.footprints.begin();
    for (int mark = 1; first != frame.footprints.end() && mark <= STENCIL_VALUES; ++mark) {
        const auto last = std::find_if(first, frame.footprints.end(), [&](const Footprint& footprint) {
            // Measured from the run's first footprint, not its neighbour: heights 0, 0.015 and
            // 0.03 make two levels.
            return footprint.center.y > first->center.y + SAME_LEVEL;
        });
        drawLevel({first, last}, frame.viewProjection, mark);
        first = last;
    }
    glDisable(GL_STENCIL_TEST);
}

void ContactPass::drawLevel(std::span<const Footprint> footprints, const Mat4& viewProjection, int mark) {
    below.clear();
    above.clear();
    for (const auto& [center, across, half, strength] : footprints) {
        const Vec3 along = glm::cross(across, UP);
        const Vec2 larger = half + LOWER_QUAD_MARGIN;
        below.addQuad(nullptr, {.from = -larger, .to = larger}, center - UP * BELOW, across, along);
        above.addQuad(softSquare, {.from = -half, .to = half, .tint = SHADE.withAlpha(strength)}, center + UP * ABOVE,
                      across, along);
    }

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Passes where the quad lies behind what is drawn, so the mark lands on pixels whose surface
    // hides it.
    glDepthFunc(GL_GREATER);
    glStencilFunc(GL_ALWAYS, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    flats.draw(below, viewProjection);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The upper quad is tested the usual way round, so things in front of it stay unshaded.
    glDepthFunc(GL_LEQUAL);
    glStencilFunc(GL_EQUAL, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    flats.draw(above, viewProjection);
}

}  // namespace qm::gl
