/*
 * Turns the weighted clip states into local poses on scene objects. Each call to apply gathers
 * sampled track values into one blend per target and property, then writes the blends out and
 * clears them. A clip is bound the first time it is sampled: its track names are looked up once,
 * and later calls use the objects found then, whatever root they pass. Clips that name the same
 * object share one target, which is where their values meet.
 */
#include "platform/animation/poser.h"

#include <algorithm>
#include <utility>

namespace qm {

void Poser::apply(const std::vector<ClipState>& states, Object& root) {
    const auto weighted = [](const ClipState& state) { return state.weight > 0; };
    // With no weighted clip at all the loop below adds nothing, and move leaves every object as it
    // is.
    if (std::ranges::count_if(states, weighted) == 1) {
        take(*std::ranges::find_if(states, weighted), root);
    } else {
        for (const ClipState& state : states) {
            if (weighted(state)) add(state, root);
        }
    }
    std::ranges::for_each(targets, move);
}

bool Poser::movesWatched(const std::vector<ClipState>& states) const {
    const auto unbound = [this](const ClipState& state) {
        return state.weight > 0 && std::ranges::find(bindings, state.clip, &Binding::clip) == bindings.end();
    };
    // This looks at the targets of every clip bound so far, also those that have no weight now.
    return std::ranges::any_of(states, unbound) || std::ranges::any_of(targets, [](const Target& target) {
               const Object* object = target.object.get();
               return object && object->watched();
           });
}

template <class Mix>
void Poser::sample(const ClipState& state, Object& root, Mix mix) {
    // The reference holds only until the next bind, which may grow the vector.
    Binding& binding = bind(state.clip, root);
    const std::vector<Track>& tracks = state.clip->tracks;
    const auto time = static_cast<float>(state.time);
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        const Track& track = tracks[index];
        TrackBinding& bound = binding.tracks[index];
        Blend& blend = targets[bound.target].blends[std::size_t(track.property)];
        mix(blend, track.property, bound.constant ? track.values.front() : track.sample(time, bound.cursor));
    }
}

/// A clip that plays alone gives each property its own value, whatever its weight.
void Poser::take(const ClipState& state, Object& root) {
    sample(state, root, [](Blend& blend, Track::Property, Vec4 value) { blend = {value, 1}; });
}

void Poser::add(const ClipState& state, Object& root) {
    sample(state, root, [&](Blend& blend, Track::Property property, Vec4 value) {
        // A quaternion and its negative are the same turn, but summed they cancel out. A value
        // that points away from the sum so far is therefore subtracted.
        const bool opposed = property == Track::Property::Rotation && glm::dot(blend.sum, value) < 0;
        blend.sum += value * (opposed ? -state.weight : state.weight);
        blend.weight += state.weight;
    });
}

Poser::Binding& Poser::bind(const ClipPtr& clip, Object& root) {
    if (const auto known = std::ranges::find(bindings, clip, &Binding::clip); known != bindings.end()) return *known;

    Binding& binding = bindings.emplace_back(Binding{clip, {}});
    for (const Track& track : clip->tracks) {
        // Targets are kept by index, not by pointer, because the vector grows as more clips are
        // bound.
        const std::size_t index = std::ranges::find(targets, track.target, &Target::name) - targets.begin();
        if (index == targets.size()) {
            targets.push_back({track.target, track.target.empty() ? root : root.findBelow(track.target), {}});
        }
        binding.tracks.push_back({index, track.isConstant()});
    }
    return binding;
}

void Poser::move(Target& target) {
    auto& [position, rotation, scale] = target.blends;
    if (position.weight == 0 && rotation.weight == 0 && scale.weight == 0) return;
    Object* object = target.object.get();
    if (object) {
        const Vec4 turn = rotation.sum;
        // Dividing by the weight makes the sum an average, so weights need not add up to 1: x = 4
        // at 0.25 and x = 8 at 0.75 give 7. A property without weight keeps the object's present
        // value.
        const Vec3 place = position.weight > 0 ? Vec3(position.sum) / position.weight : object->localPosition();
        // Normalising takes the place of that division for rotations. The vector holds w last,
        // while the quaternion takes it first.
        const Quat turned =
            rotation.weight > 0 ? glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)) : object->localRotation();
        const Vec3 size = scale.weight > 0 ? Vec3(scale.sum) / scale.weight : object->localScale();
        // Many bones hold still in a clip. Posing them again would tell all below them, and their colliders, of a move.
        // The object keeps its rotation normalised once more.
        if (place != object->localPosition() || glm::normalize(turned) != object->localRotation() ||
            size != object->localScale()) {
            object->setLocalPose(place, turned, size);
        }
    }
    // The next apply adds onto these blends, so they are emptied even when the object is gone.
    target.blends = {};
}

}  // namespace qm
