/*
 * Holds the key data of animation clips and reads values from it. `KeyPool` gives equal key lists
 * one shared copy, `Track` finds the keys around a time and blends them, and `Clip::find` makes a
 * clip of a model playable on any object. Tracks only refer to their keys, so copying a clip does
 * not copy them.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "platform/render/loaded_assets.h"
#include "platform/render/model.h"

namespace qm {

namespace {

/// The index of the first key after `time`, as `upper_bound` finds it.
std::size_t keyAfter(std::span<const float> times, float time, std::size_t guess) {
    // The range is checked first, so any guess will do, even one beyond the last key.
    const auto isKeyAfter = [&](std::size_t next) {
        return next <= times.size() && (next == 0 || times[next - 1] <= time) &&
               (next == times.size() || time < times[next]);
    };
    if (isKeyAfter(guess)) return guess;
    if (isKeyAfter(guess + 1)) return guess + 1;
    return std::ranges::upper_bound(times, time) - times.begin();
}

}  // namespace

SharedKeys<float> KeyPool::share(std::vector<float> keys) {
    return share(times, std::move(keys));
}

SharedKeys<Vec4> KeyPool::share(std::vector<Vec4> keys) {
    return share(values, std::move(keys));
}

template <class Key>
SharedKeys<Key> KeyPool::share(Held<Key>& held, std::vector<Key> keys) {
    // Equal to the bit, so that a shared track plays exactly as its own copy would have.
    const std::string_view bytes(reinterpret_cast<const char*>(keys.data()), keys.size() * sizeof(Key));
    const std::size_t hash = std::hash<std::string_view>{}(bytes);
    // Held from the look-up to the insertion, or two threads with equal keys could each add a
    // copy.
    const std::scoped_lock lock(guard);
    const auto [first, last] = held.equal_range(hash);
    for (auto entry = first; entry != last; ++entry) {
        std::shared_ptr<const std::vector<Key>> known = entry->second.lock();
        // Different keys can have the same hash, so the bytes decide. An entry whose keys are gone
        // locks to null and is passed over.
        if (known && known->size() == keys.size() && std::memcmp(known->data(), keys.data(), bytes.size()) == 0) {
            return SharedKeys<Key>(std::move(known));
        }
    }
    // The keys of models that are gone are forgotten now and then, as often as the pool doubles.
    if (held.size() >= 64 && std::has_single_bit(held.size())) {
        std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
    }
    // May move the keys to another buffer, so `bytes` must not be read from here on.
    keys.shrink_to_fit();
    auto made = std::make_shared<const std::vector<Key>>(std::move(keys));
    held.emplace(hash, made);
    return SharedKeys<Key>(std::move(made));
}

Vec4 Track::sample(float time) const {
    std::size_t cursor = 0;
    return sample(time, cursor);
}

Vec4 Track::sample(float time, std::size_t& cursor) const {
    const std::span<const float> at = times.all();
    const std::span<const Vec4> keys = values.all();
    const std::size_t next = cursor = keyAfter(at, time, cursor);
    if (next == 0) return keys.front();
    // The last key holds for any later time, as the first does for any earlier one; a stepped
    // track holds each key until the next.
    if (next == at.size() || stepped) return keys[next - 1];

    const Vec4 from = keys[next - 1];
    // A quaternion and its negative are the same rotation. Where the two keys lie on opposite
    // sides, the second is negated so that the blend takes the shorter way round.
    const bool theLongWay = property == Property::Rotation && glm::dot(from, keys[next]) < 0;
    // With keys at 0, 1 and 3 and a time of 1.5, `next` is 2 and the share is 0.5 / 2 = 0.25. The
    // divisor is above 0, as the time is at or after the one key and before the other.
    const float share = (time - at[next - 1]) / (at[next] - at[next - 1]);
    return glm::mix(from, theLongWay ? -keys[next] : keys[next], share);
}

bool Track::isConstant() const {
    return std::ranges::all_of(values, [&](const Vec4& value) { return value == values.front(); });
}

ClipPtr Clip::find(std::string_view name) {
    return LoadedAssets::find(&LoadedAssets::clips, name, [name]() -> ClipPtr {
        const ModelPtr model = Model::find(name);
        if (!model || model->clips.empty()) return nullptr;

        // A copy, because the model's own clip is shared and must keep its name and targets.
        Clip clip = *model->clips.front();
        clip.name = name;
        for (Track& track : clip.tracks) {
            if (model->nodes[model->findNode(track.target)].parent <= 0) track.target.clear();
        }
        return std::make_shared<const Clip>(std::move(clip));
    });
}

}  // namespace qm
