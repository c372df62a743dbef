/*
 * Turns a sky description into one list of untextured or flatly tinted shapes around the origin.
 * The gradient is laid down first, then stars, then clouds, and the order matters because later
 * shapes cover earlier ones. Nothing is random: each star or cloud derives its place from its
 * index, so the same sky gives the same dome.
 */
#include "platform/render/detail/sky_dome.h"

#include <array>
#include <cmath>

namespace qm {
namespace {

constexpr int SEGMENTS = 16;
constexpr float TURN = 2 * PI;

/// Angles are in radians. Clouds and stars are placed by golden-ratio steps, which spread evenly without a generator.
Vec3 direction(float heading, float height) {
    // Heading 0 looks along +z and a quarter turn along +x; height is the angle above the horizon,
    // with y up.
    return {std::sin(heading) * std::cos(height), std::sin(height), std::cos(heading) * std::cos(height)};
}

float spread(int index, float step) {
    // The result lies from 0 up to but not including 1. Different steps for the same index give
    // values that do not visibly follow each other.
    return glm::fract(0.3f + float(index) * step);
}

Pixel mixed(Color from, Color to, float share) {
    return toPixel(lerp(from, to, share));
}

void addGradient(DrawList& list, const Sky& sky) {
    struct Ring {
        float height, share;
    };
    // The band above the horizon stays pale, so that what the fog has swallowed does not stand out against it.
    constexpr std::array<Ring, 7> RINGS{
        {{-TURN / 4, 0}, {0.03f, 0}, {0.12f, 0.2f}, {0.25f, 0.52f}, {0.45f, 0.8f}, {0.8f, 1}, {TURN / 4, 1}}};
    for (std::size_t ring = 0; ring + 1 < RINGS.size(); ++ring) {
        for (int segment = 0; segment < SEGMENTS; ++segment) {
            // The remainder brings the last segment's right corner back to heading 0 exactly, so
            // the ring closes without a crack from rounding.
            const auto corner = [&](int right, int up) {
                const Ring& at = RINGS[ring + up];
                return DrawVertex{direction(float((segment + right) % SEGMENTS) * TURN / SEGMENTS, at.height), Vec2(0),
                                  mixed(sky.horizon, sky.zenith, at.share)};
            };
            list.addTriangles(nullptr, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1),
                                                  corner(0, 1)});
        }
    }
}

void addStar(DrawList& list, int index) {
    // Heights run from 0.15 to below 1.25 radians, and the power crowds stars toward the lower
    // end. None reaches the zenith, where the cross product with the y axis would be zero and
    // could not be normalized.
    const Vec3 at =
        direction(spread(index, 0.618034f) * TURN, 0.15f + 1.1f * std::pow(spread(index * index, 0.754878f), 1.6f));
    const float size = 0.0016f + 0.0022f * spread(index, 0.414214f);
    const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), at)) * size;
    const Vec3 up = glm::cross(at, right);
    list.addQuad(nullptr, {.from = Vec2(-0.5f), .to = Vec2(0.5f), .tint = {1, 0.96f, 0.82f, 1}}, at, right + up,
                 up - right);
}

/// A row of half discs on a flat base, paler toward the base.
void addCloud(DrawList& list, const Sky& sky, int index) {
    struct Puff {
        float offset, radius;
    };
    constexpr std::array<Puff, 4> PUFFS{{{-1.25f, 0.5f}, {-0.45f, 0.95f}, {0.5f, 0.72f}, {1.25f, 0.42f}}};
    constexpr int SLICES = 9;
    const float heading = spread(index, 0.618034f) * TURN;
    // Bases lie between 0.06 and 0.33 radians. Size grows with the base, so clouds near the
    // horizon are smaller and look further off.
    const float base = 0.06f + 0.27f * spread(index, 0.754878f);
    const float size = 0.022f + 0.13f * base + 0.02f * spread(index, 0.414214f);
    // Every other cloud is mirrored, which also reverses the winding of its triangles, so culling
    // back faces would lose some of the clouds.
    const float flip = index % 2 ? 1 : -1;
    const auto point = [&](float x, float y) {
        return DrawVertex{direction(heading + x * size * flip * 1.15f, base + y * size), Vec2(0),
                          mixed(sky.horizon, sky.cloudColor, 0.55f + 0.45f * y)};
    };
    for (const Puff& puff : PUFFS) {
        const auto rim = [&](int slice) {
            // Nine slices of 20 degrees span the half disc, from its right end over the top to its
            // left end.
            const float angle = float(slice) * TURN / 2 / SLICES;
            return point(puff.offset + std::cos(angle) * puff.radius, std::sin(angle) * puff.radius);
        };
        for (int slice = 0; slice < SLICES; ++slice) {
            list.addTriangles(nullptr, std::array{point(puff.offset, 0), rim(slice), rim(slice + 1)});
        }
    }
}

}  // namespace

DrawList buildSkyDome(const Sky& sky) {
    DrawList list;
    addGradient(list, sky);
    for (int star = 0; star < sky.stars; ++star) {
        addStar(list, star);
    }
    for (int cloud = 0; cloud < sky.clouds; ++cloud) {
        addCloud(list, sky, cloud);
    }
    return list;
}

}  // namespace qm
