/*
 * Keeps looks and poses of the scene as tracks, and works out the pose for any moment. Each sample
 * finds a thing's running track through its handle, opens a new one if there is none or the look
 * has changed, adds a key only if the pose has changed, and ends the tracks of what was not seen.
 * `all` owns the tracks, while `running` and `bySlot` point into it, which works because elements
 * of a list do not move. The queues of a track must change together, with `parts` poses for every
 * time.
 */
#include "platform/services/replay/tape.h"

#include <algorithm>

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/detail/lineup.h"
#include "platform/render/renderer.h"

namespace qm {
namespace {

/// Bones take most of the room, so figures further from the camera than this are left out.
constexpr float FIGURE_RANGE = 35;
constexpr float TRIM_STEP = 5;
/// A track's own size, with the part-filled blocks of its two queues.
constexpr std::size_t TRACK_BYTES = sizeof(Tape::Track) + 2048;

Tape::Pose poseOf(const Object& object) {
    return {object.position(), object.rotation(), object.worldScale()};
}

}  // namespace

Tape::Pose Tape::Track::poseAt(float time, std::size_t part) const {
    // This is the first key after the time. With keys at 1, 2 and 4 and three parts, time 3 gives
    // 2, so part 1 is mixed half and half from poses 4 and 7. Before the first key and after the
    // last, the nearest pose holds.
    const auto later = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (later == 0) return poses[part];
    const Pose& from = poses[(later - 1) * parts + part];
    if (later == times.size()) return from;
    const Pose& to = poses[later * parts + part];
    const float share = inverseLerp(times[later - 1], times[later], time);
    return {glm::mix(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
            glm::mix(from.scale, to.scale, share)};
}

void Tape::sample(float time) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    if (all.empty()) first = time;
    // This has to be set before anything is sampled, because `addKey` and `closeUnseen` take it as
    // the time of this sample.
    last = time;

    sampleThing(*camera, CameraLook{camera->fieldOfView, camera->nearPlane, camera->farPlane, camera->background,
                                    camera->cullDistances});
    for (const Light* light : Lineup::lights) {
        sampleThing(*light,
                    LightLook{light->kind, light->color, light->intensity, light->range, light->angle, light->shadows});
    }
    for (const BlobShadow* blob : Lineup::blobs) sampleThing(*blob, BlobLook{blob->size, blob->reach});
    sampleMeshes(camera->object().position());
    closeUnseen();
}

template <class SimpleLook>
void Tape::sampleThing(const Component& component, const SimpleLook& look) {
    Track* track = trackOf(component);
    // A look is fixed for its track, so a light that fades opens a new track at each sample in
    // which it has changed.
    if (!track || std::get<SimpleLook>(track->look) != look) track = &open(component, look, 1);
    const Pose pose = poseOf(component.object());
    addKey(*track, {&pose, 1});
}

void Tape::sampleMeshes(Vec3 eye) {
    for (const Renderer* renderer : Lineup::renderers) {
        if (!renderer->mesh()) continue;
        const Object& object = renderer->object();
        scratch.assign(1, poseOf(object));
        if (const auto* skin =
                renderer->mesh()->skin.empty() ? nullptr : dynamic_cast<const SkinnedRenderer*>(renderer)) {
            // A figure that is skipped here gets no key, so `closeUnseen` ends its track, and a
            // new one begins when it comes back into range.
            if (glm::distance(skin->bounds().center(), eye) > FIGURE_RANGE) continue;
            // A missing bone takes the pose of the figure itself, which keeps the others at their
            // places in the list.
            for (const Ref<Object>& bone : skin->bones) scratch.push_back(poseOf(bone ? *bone : object));
        }

        Track* track = trackOf(*renderer);
        const MeshLook* look = track ? &std::get<MeshLook>(track->look) : nullptr;
        if (!look || look->mesh != renderer->mesh() || look->materials != renderer->materials() ||
            track->parts != scratch.size()) {
            track = &open(*renderer,
                          MeshLook{renderer->mesh(), renderer->materials(), object.layer(), renderer->castsShadow},
                          scratch.size());
        }
        addKey(*track, scratch);
    }
}

Tape::Track* Tape::trackOf(const Component& component) const {
    const Handle handle = component.handle();
    Track* track = handle.slot < bySlot.size() ? bySlot[handle.slot] : nullptr;
    // A slot can be used again. Without the generation, a new component would carry on the track
    // of an old one.
    return track && track->source.generation == handle.generation ? track : nullptr;
}

Tape::Track& Tape::open(const Component& component, Look look, std::size_t parts) {
    Track& track = all.emplace_back();
    track.look = std::move(look);
    track.parts = parts;
    track.source = component.handle();
    if (track.source.slot >= bySlot.size()) bySlot.resize(track.source.slot + 1);
    // An earlier track of the same component loses its slot here but remains in `running`, where
    // `closeUnseen` ends it within the same sample.
    bySlot[track.source.slot] = running.emplace_back(&track);
    return track;
}

void Tape::addKey(Track& track, std::span<const Pose> poses) {
    // The track is marked as seen before the return below, or a thing at rest would be taken for
    // one that has gone.
    const float previous = std::exchange(track.lastSeen, last);
    if (!track.times.empty()) {
        if (std::equal(poses.begin(), poses.end(), track.poses.end() - std::ssize(poses))) return;
        // What has been lying still must not creep to its new place from when it last moved.
        if (track.times.back() < previous) {
            track.times.push_back(previous);
            for (std::size_t part = 0; part < track.parts; ++part) {
                // Repeats the last set of poses: with three parts and six poses, this reads poses
                // 3, 4 and 5 as the queue grows. A thing at rest since 1.0 and last seen there at
                // 3.0 so keeps its old pose until 3.0.
                track.poses.push_back(track.poses[track.poses.size() - track.parts]);
            }
        }
    }
    track.times.push_back(last);
    track.poses.insert(track.poses.end(), poses.begin(), poses.end());
}

void Tape::closeUnseen() {
    std::erase_if(running, [this](Track* track) {
        if (track->lastSeen == last) return false;
        track->end = last;
        // The slot may already belong to the track that took over from this one.
        if (bySlot[track->source.slot] == track) bySlot[track->source.slot] = nullptr;
        return true;
    });
}

std::size_t Tape::bytes() const {
    std::size_t total = 0;
    for (const Track& track : all) {
        total += TRACK_BYTES + (track.times.size() * sizeof(float) + track.poses.size() * sizeof(Pose)) * 9 / 8;
    }
    return total;
}

// Length is cut first, then size, in steps from the oldest end. With 130 seconds on the tape and
// 120 allowed, the first 10 go. The second loop also ends when nothing but the last moment is
// left, even if that is still too big.
void Tape::trim(float maxSeconds, std::size_t maxBytes) {
    if (last - first > maxSeconds) forgetBefore(last - maxSeconds);
    while (first < last && bytes() > maxBytes) forgetBefore(std::min(first + TRIM_STEP, last));
}

void Tape::forgetBefore(float time) {
    first = time;
    // Running tracks have an infinite end and remain, so the pointers in `running` and `bySlot`
    // hold.
    all.remove_if([=](const Track& track) { return track.end <= time; });
    for (Track& track : all) {
        // The last key at or before the time has to stay, since the pose at the new beginning is
        // worked out from it. With keys at 1, 2 and 4, forgetting what came before 3 drops only
        // the first.
        while (track.times.size() > 1 && track.times[1] <= time) {
            track.times.pop_front();
            track.poses.erase(track.poses.begin(), track.poses.begin() + static_cast<std::ptrdiff_t>(track.parts));
        }
    }
}

}  // namespace qm
