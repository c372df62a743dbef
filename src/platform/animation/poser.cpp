#include "platform/animation/poser.h"

#include <algorithm>
#include <utility>

namespace qm {

void Poser::apply(const std::vector<ClipState>& states, Object& root) {
    for (const ClipState& state : states) {
        if (state.weight <= 0) continue;
        Binding& binding = bind(state.clip, root);
        for (std::size_t index = 0; index < binding.tracks.size(); ++index) {
            const Track& track = state.clip->tracks[index];
            TrackBinding& bound = binding.tracks[index];
            Blend& blend = targets[bound.target].blends[std::size_t(track.property)];
            const Vec4 value = bound.constant ? track.values.front() : track.sample(float(state.time), bound.cursor);
            const bool opposed = track.property == Track::Property::Rotation && glm::dot(blend.sum, value) < 0;
            blend.sum += value * (opposed ? -state.weight : state.weight);
            blend.weight += state.weight;
        }
    }
    std::ranges::for_each(targets, move);
}

Poser::Binding& Poser::bind(const ClipPtr& clip, Object& root) {
    if (const auto known = std::ranges::find(bindings, clip, &Binding::clip); known != bindings.end()) return *known;

    Binding& binding = bindings.emplace_back(Binding{clip, {}});
    for (const Track& track : clip->tracks) {
        const std::size_t index = std::ranges::find(targets, track.target, &Target::name) - targets.begin();
        if (index == targets.size()) {
            targets.push_back({track.target, track.target.empty() ? root : root.findBelow(track.target), {}});
        }
        binding.tracks.push_back({index, track.isConstant()});
    }
    return binding;
}

void Poser::move(Target& target) {
    const auto [position, rotation, scale] = std::exchange(target.blends, {});
    Object* object = target.object.get();
    if (!object || position.weight + rotation.weight + scale.weight == 0) return;

    const Vec4 turn = rotation.sum;
    const Vec3 place = position.weight > 0 ? Vec3(position.sum) / position.weight : object->localPosition();
    const Quat turned =
        rotation.weight > 0 ? glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)) : object->localRotation();
    const Vec3 size = scale.weight > 0 ? Vec3(scale.sum) / scale.weight : object->localScale();
    // Many bones hold still in a clip. Posing them again would tell all below them, and their colliders, of a move.
    if (place == object->localPosition() && glm::normalize(turned) == object->localRotation() &&
        size == object->localScale()) {
        return;
    }
    object->setLocalPose(place, turned, size);
}

}  // namespace qm
