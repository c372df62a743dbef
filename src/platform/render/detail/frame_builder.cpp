#include "platform/render/detail/frame_builder.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/detail/frustum.h"
#include "platform/render/detail/lineup.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/world_drawing.h"

namespace qm {
namespace {

/// With the default ambient light, a sun of intensity 1 shows what faces up in just its own colour.
constexpr float SUN_STRENGTH = 0.62f;
constexpr float SHADOW_DEPTH = 45;
/// Where the shadowed area's middle lies in front of the camera, as a part of its radius.
constexpr float SHADOW_LEAD = 0.7f;
constexpr float FLATTEST_CASTER = 0.025f;
constexpr float FOOTPRINT_DISTANCE = 22;
constexpr float LOWEST_WITH_FOOTPRINT = 0.07f;
constexpr float WIDEST_WITH_FOOTPRINT = 6;
/// A blob only falls on what lies below it, and most are carried at the feet.
constexpr float BLOB_LIFT = 0.1f;
constexpr float UPRIGHT = 0.95f;
/// How far from its object a drawing may still reach into view.
constexpr float DRAWING_REACH = 6;
/// A shadow shows less of a shape than the shape does.
constexpr float SHADOW_TOLERANCE = 2.5f;
/// Nor can it show what is much finer than a texel of the shadow map, which its soft edge spreads over several.
constexpr float SHADOW_TEXELS_OFF = 0.5f;
/// Where a texel of the shadow map is smaller than this part of the picture's height, one sample of it is as smooth as
/// several.
constexpr float SHARPEST_SHADOW_TEXEL = 1.0f / 720;
/// Below this height the sun throws shadows too long to follow.
constexpr float LOWEST_SUN = 0.05f;
/// Where the surface shader has faded shadows out, as a part of the shadowed area's radius, with room for its bias.
constexpr float SHADOW_RIM = 1.02f;
/// A simpler version may stray further where fog has taken contrast away, but no more than this many times as far.
constexpr float LEAST_CLEARNESS = 0.25f;

/// How much of its own colour a surface this deep in front of the eye keeps through the fog.
float clearnessAt(const Fog& fog, float depth) {
    if (!fog.enabled || fog.end <= fog.start) return 1;
    return std::max(1 - glm::clamp((depth - fog.start) / (fog.end - fog.start), 0.0f, 1.0f), LEAST_CLEARNESS);
}

/// How deep in front of the eye the nearest point of a box lies. Fog goes by this depth, as the picture's does, and
/// not by the distance: to the side of the view the two differ by half.
float nearestDepth(const Mat4& viewProjection, const Bounds& bounds) {
    float depth = viewProjection[3][3];
    for (int axis = 0; axis < 3; ++axis) {
        const float along = viewProjection[axis][3];
        depth += along * (along >= 0 ? bounds.min[axis] : bounds.max[axis]);
    }
    return depth;
}

bool sees(const Camera& camera, const Component& thing) {
    return !camera.seesOnly || thing.object().isSelfOrBelow(*camera.seesOnly);
}

Vec3 linearLight(const Light& light) {
    const Vec3 color(light.color.r, light.color.g, light.color.b);
    return color * color * light.intensity;
}

/// Moves in whole texels, or the edges of shadows would crawl with the camera.
Mat4 fitSunView(const Frame& frame, Vec3 forward) {
    const float radius = frame.quality.shadowRadius;
    const float texel = 2 * radius / float(frame.quality.shadowMapSize);
    const Quat toSunSpace = glm::conjugate(lookRotation(-frame.towardSun));
    const Vec3 middle = glm::round(toSunSpace * (frame.eye + forward * (radius * SHADOW_LEAD)) / texel) * texel;
    return glm::orthoLH_NO(-radius, radius, -radius, radius, -SHADOW_DEPTH, SHADOW_DEPTH) *
           glm::translate(Mat4(1), -middle) * glm::mat4_cast(toSunSpace);
}

void gatherLights(Frame& frame, const Camera& camera, bool allowShadows) {
    const Light* sun = nullptr;
    for (const Light* light : Lineup::lights) {
        if (!sees(camera, *light)) continue;
        const Lamp lamp{light->object().position(), linearLight(*light), std::max(light->range, 0.01f)};
        if (light->kind == Light::Kind::Sun) {
            sun = light;
        } else if (light->kind == Light::Kind::Point) {
            frame.lamps.push_back(lamp);
        } else if (!frame.spot ||
                   glm::distance(lamp.position, frame.eye) < glm::distance(frame.spot->position, frame.eye)) {
            frame.spot = Spot{lamp, light->object().forward(), std::cos(glm::radians(light->angle) / 2)};
        }
    }
    if (!sun) return;
    frame.towardSun = -sun->object().forward();
    frame.sunlight = linearLight(*sun) * SUN_STRENGTH;
    if (allowShadows && sun->shadows && frame.quality.shadowMapSize > 0) {
        frame.sunViewProjection = fitSunView(frame, camera.object().forward());
    }
}

void gatherBlobs(Frame& frame, const Camera& camera, const Frustum& view) {
    for (const BlobShadow* shadow : Lineup::blobs) {
        if (!sees(camera, *shadow)) continue;
        const Blob blob{shadow->object().position() + UP * BLOB_LIFT, shadow->size, shadow->reach};
        const Vec3 half(blob.radius, blob.reach / 2, blob.radius);
        if (blob.radius > 0 && blob.reach > 0 && view.touches(blob.position - UP * half.y, half)) {
            frame.blobs.push_back(blob);
        }
    }
    std::ranges::stable_sort(frame.blobs, {},
                             [&](const Blob& blob) { return glm::distance(blob.position, frame.eye); });
}

/// Whether a box reaches into the round patch of the sun's shadow map that shows shadows; past its rim they have faded
/// out, so what lies wholly beyond it can be drawn without looking the map up.
bool inShadowReach(const Frame& frame, const Bounds& bounds) {
    const Mat4& sun = *frame.sunViewProjection;
    const Vec2 middle(sun * Vec4(bounds.center(), 1));
    const Vec3 half = bounds.size() / 2.0f;
    const auto across = [&](int axis) {
        return glm::dot(glm::abs(Vec3(sun[0][axis], sun[1][axis], sun[2][axis])), half);
    };
    const Vec2 nearest = glm::max(glm::abs(middle) - Vec2(across(0), across(1)), Vec2(0));
    return glm::dot(nearest, nearest) < SHADOW_RIM * SHADOW_RIM;
}

float largestScale(const Mat4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

void addFootprint(Frame& frame, const Renderer& renderer, const Bounds& bounds, float distance) {
    const Vec3 size = bounds.size();
    if (distance > FOOTPRINT_DISTANCE || bounds.min.y > frame.eye.y || size.y < LOWEST_WITH_FOOTPRINT) return;

    Footprint footprint{.center = {bounds.center().x, bounds.min.y, bounds.center().z}};
    Vec2 covered(size.x, size.z);
    const Mat4& world = renderer.object().worldMatrix();
    if (normalized(Vec3(world[1])).y > UPRIGHT) {
        const Vec3 own = renderer.mesh()->bounds.size();
        footprint.across = normalized(Vec3(world[0].x, 0, world[0].z));
        covered = {own.x * glm::length(world[0]), own.z * glm::length(world[2])};
    }
    if (std::max(covered.x, covered.y) > WIDEST_WITH_FOOTPRINT) return;

    footprint.halfSize = covered * 0.62f + std::min(0.05f + size.y * 0.12f, 0.22f);
    footprint.strength = (frame.sunViewProjection ? 0.17f : 0.28f) *
                         inverseLerp(FOOTPRINT_DISTANCE, FOOTPRINT_DISTANCE * 0.6f, distance);
    frame.footprints.push_back(footprint);
}

/// A renderer that is to be drawn, in the view or in the shadow map.
struct Candidate {
    Renderer& renderer;
    Bounds bounds;
    float distance;
    bool visible, castsShadow;
};

/// Whether anything out of sight may throw a shadow onto what is in sight, which lies no lower than `lowestSeen`.
/// Its shadow falls away from the sun until it passes that height.
bool shadowMayBeSeen(const Frame& frame, const Frustum& view, const Bounds& bounds, float lowestSeen) {
    if (frame.towardSun.y < LOWEST_SUN) return true;
    const float drop = std::max(bounds.max.y - lowestSeen, 0.0f) / frame.towardSun.y;
    const Vec3 reach = -frame.towardSun * drop;
    const Bounds swept{bounds.min + glm::min(reach, Vec3(0)), bounds.max + glm::max(reach, Vec3(0))};
    return view.touches(swept.center(), swept.size() / 2.0f);
}

ShadowLookup shadowLookup(const Frame& frame, const Bounds& bounds, float pictureHeight, float shadowTexel) {
    if (!frame.sunViewProjection || !inShadowReach(frame, bounds)) return ShadowLookup::None;
    return shadowTexel > pictureHeight * SHARPEST_SHADOW_TEXEL ? ShadowLookup::Smoothed : ShadowLookup::Single;
}

void addItem(Frame& frame, const Candidate& candidate, float heightPerMetre) {
    const auto& [renderer, bounds, distance, visible, castsShadow] = candidate;
    const Mat4& world = renderer.object().worldMatrix();
    const float scale = largestScale(world);
    const float pictureHeight = distance * heightPerMetre;
    const float tolerance = frame.quality.detailError * pictureHeight / scale /
                            clearnessAt(frame.atmosphere.fog, nearestDepth(frame.viewProjection, bounds));
    const float shadowTexel = 2 * frame.quality.shadowRadius / float(std::max(frame.quality.shadowMapSize, 1));
    frame.items.push_back({
        .mesh = &renderer.mesh(),
        .materials = renderer.materials(),
        .world = world,
        .pose = renderer.pose(),
        .depth = glm::distance(frame.eye, bounds.center()),
        .tolerance = tolerance,
        .shadowTolerance = std::max(tolerance * SHADOW_TOLERANCE, shadowTexel * SHADOW_TEXELS_OFF / scale),
        .seeThrough = std::max(renderer.seeThrough, 0.0f),
        .visible = visible,
        .castsShadow = castsShadow,
        .shadows = visible ? shadowLookup(frame, bounds, pictureHeight, shadowTexel) : ShadowLookup::None,
    });
}

void gatherMeshes(Frame& frame, const Camera& camera, const Frustum& view) {
    std::vector<Candidate> unseenCasters;
    const Frustum sunView(frame.sunViewProjection.value_or(Mat4(1)));
    const float heightPerMetre = camera.heightAt(1);
    float lowestSeen = std::numeric_limits<float>::infinity();
    for (Renderer* renderer : Lineup::renderers) {
        if (!sees(camera, *renderer)) continue;
        const Bounds bounds = renderer->bounds();
        if (bounds.empty()) continue;
        const Vec3 center = bounds.center(), size = bounds.size();
        const bool visible = renderer->seeThrough < 1 && view.touches(center, size / 2.0f);
        // Only the round patch of the map is looked up, and what falls into its corners is never seen.
        const bool castsShadow = frame.sunViewProjection && renderer->castsShadow && size.y > FLATTEST_CASTER &&
                                 sunView.touches(center, size / 2.0f) && inShadowReach(frame, bounds);
        if (!visible && !castsShadow) continue;

        const float distance = glm::distance(frame.eye, glm::clamp(frame.eye, bounds.min, bounds.max));
        const float cullDistance = camera.cullDistances[renderer->object().layer()];
        if (cullDistance > 0 && distance > cullDistance) continue;
        if (glm::length(size) <= frame.quality.smallestObject * distance * heightPerMetre) continue;

        const Candidate candidate{*renderer, bounds, distance, visible, castsShadow};
        if (!visible) {
            unseenCasters.push_back(candidate);
            continue;
        }
        lowestSeen = std::min(lowestSeen, bounds.min.y);
        addItem(frame, candidate, heightPerMetre);
        if (renderer->castsShadow && frame.items.back().pose.empty()) {
            addFootprint(frame, *renderer, bounds, distance);
        }
    }
    for (const Candidate& candidate : unseenCasters) {
        if (shadowMayBeSeen(frame, view, candidate.bounds, lowestSeen)) addItem(frame, candidate, heightPerMetre);
    }
    std::ranges::stable_sort(frame.footprints, {}, [](const Footprint& footprint) { return footprint.center.y; });
}

void gatherDrawings(Frame& frame, const Object& eye, const Frustum& view) {
    std::vector<WorldDrawing*> shown;
    for (WorldDrawing* drawing : Lineup::drawings) {
        if (view.touches(drawing->object().position(), Vec3(DRAWING_REACH))) shown.push_back(drawing);
    }
    std::ranges::stable_sort(shown, std::greater(), [&](const WorldDrawing* drawing) {
        return glm::distance(drawing->object().position(), frame.eye);
    });
    const Viewpoint viewpoint{frame.eye, eye.right(), eye.up(), eye.forward()};
    for (WorldDrawing* drawing : shown) drawing->guarded([&] { drawing->draw(frame.sprites, viewpoint); });
}

}  // namespace

void gatherScene(Frame& frame, const Camera& camera, float aspect, bool allowShadows) {
    frame.viewProjection = camera.viewProjection(aspect);
    frame.eye = camera.object().position();
    frame.background = camera.background;
    frame.showSky = camera.clear == Camera::Clear::Sky && frame.atmosphere.sky;

    const Frustum view(frame.viewProjection);
    gatherLights(frame, camera, allowShadows);
    gatherBlobs(frame, camera, view);
    gatherMeshes(frame, camera, view);
    if (!camera.seesOnly) gatherDrawings(frame, camera.object(), view);
}

}  // namespace qm
