#include "platform/animation/poser.h"

#include <algorithm>
#include <utility>

namespace qm {

void Poser::apply(const std::vector<ClipState>& states, Object& root) {
    for (const ClipState& state : states) {
        if (state.weight <= 0) continue;
        const Binding& binding = bind(state.clip, root);
        for (std::size_t index = 0; index < binding.targets.size(); ++index) {
            const Track& track = state.clip->tracks[index];
            Blend& blend = targets[binding.targets[index]].blends[std::size_t(track.property)];
            const Vec4 value = track.sample(float(state.time));
            const bool opposed = track.property == Track::Property::Rotation && glm::dot(blend.sum, value) < 0;
            blend.sum += value * (opposed ? -state.weight : state.weight);
            blend.weight += state.weight;
        }
    }
    std::ranges::for_each(targets, move);
}

const Poser::Binding& Poser::bind(const ClipPtr& clip, Object& root) {
    if (const auto known = std::ranges::find(bindings, clip, &Binding::clip); known != bindings.end()) return *known;

    Binding& binding = bindings.emplace_back(Binding{clip, {}});
    for (const Track& track : clip->tracks) {
        const std::size_t index = std::ranges::find(targets, track.target, &Target::name) - targets.begin();
        if (index == targets.size()) {
            targets.push_back({track.target, track.target.empty() ? root : root.findBelow(track.target), {}});
        }
        binding.targets.push_back(index);
    }
    return binding;
}

void Poser::move(Target& target) {
    const auto [position, rotation, scale] = std::exchange(target.blends, {});
    Object* object = target.object.get();
    if (!object || position.weight + rotation.weight + scale.weight == 0) return;

    const Vec4 turn = rotation.sum;
    object->setLocalPose(
        position.weight > 0 ? Vec3(position.sum) / position.weight : object->localPosition(),
        rotation.weight > 0 ? glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)) : object->localRotation(),
        scale.weight > 0 ? Vec3(scale.sum) / scale.weight : object->localScale());
}

}  // namespace qm
