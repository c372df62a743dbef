// The chase camera in the shipped levels: it never looks out from inside a solid, and it keeps the dog in sight.
#include "platform/render/camera.h"

#include <map>

#include <fmt/format.h>

#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "support/autopilot/autopilot.h"
#include "town/town.h"

namespace qm {
namespace {

/// What a player sees drawn: scenery and props, whether or not the camera may pass through them.
LayerMask solidThings() {
    LayerMask mask;
    for (const char* name : {"Default", "Ground", "Walls", "Props", "SmallProps", "BigProps", "Cargo", "Chunks"}) {
        mask = mask.with(layerNamed(name));
    }
    return mask;
}

/// The smallest sphere around the picture's near plane, as the window of the test is wide.
struct NearPlane {
    Vec3 center;
    float radius;
};

NearPlane nearPlaneOf(const Camera& camera, float aspect) {
    const float halfHeight = camera.nearPlane * std::tan(glm::radians(camera.fieldOfView) / 2);
    return {camera.object().position() + camera.object().forward() * camera.nearPlane,
            halfHeight * std::sqrt(1 + aspect * aspect)};
}

/// Whether any of it is drawn. Walls and floors are drawn by models beside their colliders; a prop or a piece of
/// furniture by its own.
bool isDrawn(Collider& collider, float leftOut) {
    const std::vector<Ref<Renderer>> drawn = collider.object().getAllInChildren<Renderer>();
    return drawn.empty() || std::ranges::any_of(drawn, [&](const Ref<Renderer>& renderer) {
               return renderer->enabled() && renderer->seeThrough < leftOut;
           });
}

/// Whether a collider hides what lies behind it: it is drawn, and not faded.
bool hides(Collider& collider) {
    // Limits are not drawn, and the dog is on the layer Riding while it rides something.
    static const LayerMask unseen =
        LayerMask::of({layerNamed("Barriers"), layerNamed("NpcBarriers"), layerNamed("Player"), layerNamed("Riding")});
    return !collider.isTrigger() && !unseen.contains(collider.object().layer()) && isDrawn(collider, 0.5f);
}

/// What hides the point from the eye; empty when nothing does.
Ref<Collider> hiderOf(Vec3 eye, Vec3 point) {
    Vec3 from = eye;
    for (int step = 0; step < 16; ++step) {
        const Vec3 toPoint = point - from;
        const auto hit = physics().castRay(from, toPoint, glm::length(toPoint));
        if (!hit) return {};
        if (hides(*hit->collider)) return hit->collider;
        from = hit->point + normalized(toPoint) * 0.002f;  // a cast ignores the collider that it starts in
    }
    return {};
}

/// What hides the dog's middle, when its head is hidden too.
Ref<Collider> hiderOf(const Camera& camera, Object& dog) {
    const Vec3 eye = camera.object().position();
    const Ref<Collider> hider = hiderOf(eye, dog.worldMatrix() * Vec4(0, 0.2f, 0, 1));
    return hider && hiderOf(eye, dog.worldMatrix() * Vec4(0, 0.35f, 0.3f, 1)) ? hider : Ref<Collider>();
}

std::string mostOften(const std::map<std::string, int>& counts) {
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    std::ranges::sort(sorted, std::greater(), &std::pair<std::string, int>::second);
    std::string text;
    for (std::size_t index = 0; index < std::min<std::size_t>(sorted.size(), 4); ++index) {
        text += fmt::format("{}{} ({} frames)", index ? ", " : "", sorted[index].first, sorted[index].second);
    }
    return text;
}

}  // namespace

void theCameraStaysOutOfSolidsAndKeepsTheDogInSight(const ShippedLevel& level) {
    const Launch launch = launchWithDog(0);
    Playthrough game = Playthrough::inLevel(level.name, launch);
    const float aspect = float(launch.width) / float(launch.height);
    const LayerMask solid = solidThings();
    const Ref<Object> chase(objectNamed("3rdPersonCamera"));
    // Found once: a search by tag goes through the whole scene, and costs more than the rest of a frame's look.
    Object& dog = game.dog();
    int filmed = 0, inside = 0, insideUnseen = 0, seen = 0;
    std::string firstInside;
    std::map<std::string, int> hiders;
    Autopilot(game).romp(5min, [&] {
        const Ref<Camera> camera = Camera::main();
        if (!camera || &camera->object() != chase.get()) return;  // a cut-scene's
        ++filmed;
        const NearPlane plane = nearPlaneOf(*camera, aspect);
        const std::vector<Ref<Collider>> around = physics().overlapSphere(plane.center, plane.radius, solid);
        const auto drawn = std::ranges::find_if(around, [](const Ref<Collider>& thing) { return isDrawn(*thing, 1); });
        if (drawn != around.end() && ++inside == 1) firstInside = whereIs((*drawn)->object());
        insideUnseen += drawn == around.end() && !around.empty();
        if (const Ref<Collider> hider = hiderOf(*camera, dog)) {
            ++hiders[fmt::format("{} ({})", hider->object().path(), layerNames()[hider->object().layer()])];
        } else {
            ++seen;
        }
    });
    const double share = filmed ? 100.0 * seen / filmed : 0;
    std::cout << fmt::format(
        "{}: {} frames, near plane in a solid in {} (and in one left out of the picture in {}), "
        "dog in sight in {:.2f} %; hidden by {}\n",
        level.name, filmed, inside, insideUnseen, share, mostOften(hiders));
    EXPECT_GT(filmed, 5 * 60 * 50);
    EXPECT_EQ(inside, 0) << "the first time, in " << firstInside;
    EXPECT_GE(share, 97) << "hidden most often by " << mostOften(hiders);
}

}  // namespace qm
