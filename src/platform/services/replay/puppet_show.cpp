/*
 * Rebuilds the recorded scene at a given time out of objects of its own. Each track has a puppet,
 * whose list of objects is empty while the time lies outside the track. `showAt` makes and
 * destroys these objects as the time enters and leaves, and poses them from the track, while
 * `Dresser` gives the first one the component that fits the look. The puppets point into the tape,
 * so the show has to hold on to it.
 */
#include "platform/services/replay/puppet_show.h"

#include <limits>

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// Gives a puppet's first part the component that shows it.
struct Dresser {
    void operator()(const Tape::MeshLook& look) const {
        Ref<Renderer> renderer;
        if (parts.size() > 1) {
            renderer = body().add<SkinnedRenderer>(
                [&](SkinnedRenderer& skin) { skin.bones.assign(parts.begin() + 1, parts.end()); });
        } else {
            renderer = body().add<Renderer>();
        }
        renderer->setMesh(look.mesh);
        renderer->setMaterials(look.materials);
        renderer->castsShadow = look.castsShadow;
        body().setLayer(look.layer);
    }

    void operator()(const Tape::LightLook& look) const {
        Light& light = *body().add<Light>();
        light.kind = look.kind;
        light.color = look.color;
        light.intensity = look.intensity;
        light.range = look.range;
        light.angle = look.angle;
        light.shadows = look.shadows;
    }

    void operator()(const Tape::BlobLook& look) const {
        BlobShadow& blob = *body().add<BlobShadow>();
        blob.size = look.size;
        blob.reach = look.reach;
    }

    void operator()(const Tape::CameraLook& look) const {
        Camera& camera = *body().add<Camera>();
        camera.fieldOfView = look.fieldOfView;
        camera.nearPlane = look.nearPlane;
        camera.farPlane = look.farPlane;
        camera.background = look.background;
        camera.cullDistances = look.cullDistances;
        camera.priority = std::numeric_limits<int>::max();
        // The body's parent is the stage, so the camera's view is limited to what stands below it.
        camera.seesOnly = body().parent();
    }

    Object& body() const { return *parts.front(); }

    const std::vector<Ref<Object>>& parts;
};

}  // namespace

PuppetShow::PuppetShow(std::shared_ptr<const Tape> recorded, Ref<Object> stage)
    : tape(std::move(recorded)), stage(stage) {
    for (const Tape::Track& track : tape->tracks()) puppets.push_back({&track, {}});
}

void PuppetShow::showAt(float time) {
    for (Puppet& puppet : puppets) {
        const Tape::Track& track = *puppet.track;
        // The end is not part of the track. If a thing changed its look at 2.0, the old track ends
        // and the new one begins there, and at 2.0 only the new one shows.
        if (time < track.begin() || time >= track.end) {
            // Emptying the list marks the puppet as off stage, so it gets new objects if the time
            // comes back.
            for (const Ref<Object>& part : std::exchange(puppet.parts, {})) {
                part->setActive(false);
                part->destroy();
            }
            continue;
        }
        // With a single key the thing never moved, and the pose from when it was brought on still
        // holds.
        if (!puppet.parts.empty() && track.times.size() == 1) continue;
        if (puppet.parts.empty()) bringOn(puppet);
        for (std::size_t part = 0; part < track.parts; ++part) {
            const Tape::Pose pose = track.poseAt(time, part);
            puppet.parts[part]->setLocalPose(pose.position, pose.rotation, pose.scale);
        }
    }
}

// All parts hang directly below the stage, bones too, so none inherits the movement of another.
// They must exist before the `Dresser` runs, which takes the first as the body and the rest as
// bones.
void PuppetShow::bringOn(Puppet& puppet) const {
    while (puppet.parts.size() < puppet.track->parts) puppet.parts.push_back(Object::create("Puppet", stage));
    std::visit(Dresser{puppet.parts}, puppet.track->look);
}

}  // namespace qm
