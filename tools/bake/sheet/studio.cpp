#include "bake/sheet/studio.h"

#include "game_types.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// Every portrait is taken at this size, so that shadows are equally sharp on a key and on a barn.
constexpr float PORTRAIT_RADIUS = 3;
constexpr float PORTRAIT_LENS = 30;

/// How far back a camera must stand to see all of a box about the origin.
float distanceToFit(Vec3 halfSize, Quat rotation, float aspect) {
    // The width of the view follows from the aspect; of the height, nine tenths are used.
    const Vec2 slope = std::tan(glm::radians(PORTRAIT_LENS) / 2) * Vec2(aspect, 0.9f);
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // Turns the corner into the camera's own axes, where z points away from it.
        const Vec3 seen = glm::conjugate(rotation) * (halfSize * signs);
        // A corner is in view if its x is at most slope * (distance + z). With x = 3, z = -1 and a
        // slope of 0.5, that takes 3 / 0.5 + 1 = 7.
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    return distance * 1.04f;
}

}  // namespace

Studio::Studio(bool night, int quality) : engine({.window = {.offscreen = true}}), night(night) {
    registerGameTypes(runtime().types());
    graphics().setQuality(quality);
    graphics().atmosphere.sky = Material::find(night ? "Skyboxes/night" : "Skyboxes/day");
    if (night) graphics().atmosphere.ambient = {0.15f, 0.15f, 0.15f, 1};

    camera = Object::create("Camera")->add<Camera>();
    camera->farPlane = 300;
    sun = Object::create("Sun");
    // At night the sun's object still exists with its light off, so the pictures can turn it
    // without asking.
    sun->add<Light>()->setEnabled(!night);
    floor = Object::create("Floor");
    const Ref<Renderer> ground = floor->add<Renderer>();
    ground->setMesh(std::make_shared<Mesh>(Mesh::box({400, 0, 400})));
    ground->ownMaterial()->color = {0.78f, 0.83f, 0.8f, 1};
}

void Studio::show(Object& subject) {
    if (standIn) standIn->setActive(false);
    standIn = Object::create("Stand-in");
    // Both totals start afresh, since copyMeshes() adds to them renderer by renderer.
    extent = {};
    triangleCount = 0;
    for (const Ref<Object>& source : subject.subtree(Inactive::Skip)) {
        copyMeshes(*source);
        copyLights(*source);
    }
}

void Studio::copyMeshes(Object& source) {
    for (const Ref<Renderer>& original : source.getAll<Renderer>()) {
        if (!original->enabled() || !original->mesh()) continue;
        const Ref<Renderer> copy = Object::create(source.name(), standIn)->add<Renderer>();
        copy->setMaterials(original->materials());
        copy->castsShadow = original->castsShadow;
        if (const Ref<SkinnedRenderer> skinned = original.as<SkinnedRenderer>()) {
            // A skinned mesh is frozen with its vertices as posed now, so its copy is given no
            // pose of its own.
            copy->setMesh(std::make_shared<Mesh>(skinned->posedMesh()));
        } else {
            copy->setMesh(original->mesh());
            copy->object().setLocalPose(source.position(), source.rotation(), source.worldScale());
        }
        // Has to follow the pose, or the box would lie in the wrong place.
        extent.include(copy->bounds());
        triangleCount += int(copy->mesh()->triangleCount());
    }
}

void Studio::copyLights(Object& source) {
    const Ref<Light> original = source.get<Light>();
    // At night a sun that the subject brings along is left out as well.
    if (!original || !original->enabled() || (night && original->kind == Light::Kind::Sun)) return;
    const Ref<Light> copy = Object::create(source.name(), standIn)->add<Light>();
    // Goes through the type's list of fields, so a field added there is copied without a change
    // here.
    for (const auto& field : copy->type().fields) field->copy(*copy, *original);
    copy->object().setPose(source.position(), source.rotation());
}

Picture Studio::portrait(glm::ivec2 size, const Bounds& framed, float yaw, float pitch) {
    // Brings the diagonal of the box to 6: a diagonal of 2 gives a scale of 3. The lower limit
    // keeps a box without size from dividing by 0.
    const float scale = PORTRAIT_RADIUS * 2 / std::max(glm::length(framed.size()), 1e-3f);
    standIn->setLocalPose(-framed.center() * scale, NO_ROTATION, Vec3(scale));
    // From below, the floor would hide the subject.
    floor->setActive(pitch >= 0);
    // A little below the lowest point, so that flat undersides do not lie in the same plane as the
    // floor.
    floor->setPosition({0, -framed.size().y / 2 * scale - 0.005f, 0});
    // The sun turns with the camera, so each side is lit from the same angle.
    sun->setEulerAngles({50, 180 + yaw + 50, 0});

    const Quat rotation = fromEuler({pitch, 180 + yaw, 0});
    const float distance = distanceToFit(framed.size() * scale / 2.0f, rotation, float(size.x) / float(size.y));
    camera->object().setPose(rotation * FORWARD * -distance, rotation);
    camera->fieldOfView = PORTRAIT_LENS;
    camera->nearPlane = 2;
    graphics().window().resize(size.x, size.y);
    return graphics().capture();
}

Picture Studio::view(glm::ivec2 size, Vec3 eye, Vec3 target) {
    floor->setActive(false);
    sun->setEulerAngles({50, 35, 0});
    camera->object().setPose(eye, lookRotation(target - eye));
    graphics().window().resize(size.x, size.y);
    return graphics().capture();
}

}  // namespace qm
