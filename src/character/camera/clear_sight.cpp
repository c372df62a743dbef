#include "character/camera/clear_sight.h"

#include <algorithm>

#include "character/camera/follow_point.h"
#include "character/camera/move_camera_3rd_person.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// However cluttered the view, a look goes through no more than this many things.
constexpr int MOST_IN_THE_WAY = 8;
/// A cast ignores the collider that it starts in, so a look goes on from just past each.
constexpr float STEP_PAST = 0.002f;
/// From the dog's middle: where an eye that has been pushed up to the dog begins to see through it, and where it sees
/// through it the most, as it does through what stands in the way.
constexpr float NEAR_DOG = 0.6f;
constexpr float NEAREST_TO_DOG = 0.3f;

}  // namespace

void ClearSight::describe(Type<ClearSight>& type) {
    type.stepOrder(FollowPoint::STEP_ORDER + 2)  // once the camera has been placed
        .field("orbit", &ClearSight::orbit)
        .field("mask", &ClearSight::mask)
        .field("seeThrough", &ClearSight::seeThrough)
        .field("fadeTime", &ClearSight::fadeTime);
}

std::vector<Ref<Renderer>> ClearSight::seenThrough() const {
    std::vector<Ref<Renderer>> all;
    for (const Faded& entry : faded) {
        if (entry.renderer) all.push_back(entry.renderer);
    }
    return all;
}

bool ClearSight::films() const {
    if (!orbit || !orbit->enabled() || !orbit->camTransform || !orbit->lookAtPoint) return false;
    const Ref<Camera> camera = orbit->camTransform->get<Camera>();
    return camera && camera->enabled() && orbit->rotatingCentralPoint;
}

void ClearSight::onLateFrame() {
    for (Faded& entry : faded) entry.inTheWay = entry.around = false;
    if (films()) {
        // The dog's middle, where the orbit turns, and its head, on the way up to what the camera looks at.
        const Vec3 eye = orbit->camTransform->position();
        const Vec3 middle = orbit->rotatingCentralPoint->position();
        lookAt(eye, middle);
        lookAt(eye, glm::mix(middle, orbit->lookAtPoint->position(), 0.5f));
        hideAround(eye);
        fadeDog(seeThrough * inverseLerp(NEAR_DOG, NEAREST_TO_DOG, glm::distance(eye, middle)));
    } else {
        fadeDog(0);
    }

    const float toFade = Time::delta() * seeThrough / std::max(fadeTime, 1e-3f);
    for (Faded& entry : faded) {
        if (!entry.renderer) continue;
        float& share = entry.renderer->seeThrough;
        if (entry.around) {
            share = 1;
        } else if (entry.inTheWay) {
            share = std::min(share + toFade, seeThrough);
        } else {
            share = std::max(std::min(share, seeThrough) - toFade / 2, 0.0f);
        }
    }
    std::erase_if(faded, [](const Faded& entry) { return !entry.renderer || entry.renderer->seeThrough <= 0; });
}

void ClearSight::onDisable() {
    for (const Faded& entry : faded) {
        if (entry.renderer) entry.renderer->seeThrough = 0;
    }
    faded.clear();
    fadeDog(0);
}

void ClearSight::fadeDog(float seeThroughDog) {
    if (!dogFaded && seeThroughDog <= 0) return;
    dogFaded = seeThroughDog > 0;
    if (!orbit || !orbit->rotateAroundTransform) return;
    for (const Ref<Renderer>& part : orbit->rotateAroundTransform->getAllInChildren<Renderer>()) {
        part->seeThrough = seeThroughDog;
    }
}

void ClearSight::lookAt(Vec3 eye, Vec3 point) {
    Vec3 from = eye;
    for (int step = 0; step < MOST_IN_THE_WAY; ++step) {
        const Vec3 toPoint = point - from;
        const float length = glm::length(toPoint);
        const auto hit = physics().castRay(from, toPoint, length, mask);
        if (!hit) return;
        if (!hit->collider->isTrigger()) {
            const std::vector<Ref<Renderer>> drawn = hit->collider->object().getAllInChildren<Renderer>();
            if (drawn.empty()) return;  // drawn by something beside it, as walls are
            for (const Ref<Renderer>& renderer : drawn) entryFor(*renderer).inTheWay = true;
        }
        from = hit->point + toPoint / length * STEP_PAST;
    }
}

void ClearSight::hideAround(Vec3 eye) {
    for (const Ref<Collider>& collider : physics().overlapSphere(eye, orbit->radius(), mask)) {
        for (const Ref<Renderer>& renderer : collider->object().getAllInChildren<Renderer>()) {
            entryFor(*renderer).around = true;
        }
    }
}

ClearSight::Faded& ClearSight::entryFor(Renderer& renderer) {
    const auto found = std::ranges::find(faded, &renderer, [](const Faded& entry) { return entry.renderer.get(); });
    return found != faded.end() ? *found : faded.emplace_back(Faded{Ref<Renderer>(&renderer)});
}

}  // namespace qm
