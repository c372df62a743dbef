#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace qm {

struct Clip;
using ClipPtr = std::shared_ptr<const Clip>;

/// Keys that never change once read, held by every track, clip and model that has the same ones.
template <class Key>
class SharedKeys {
public:
    SharedKeys() = default;
    explicit SharedKeys(std::vector<Key> keys) : keys(std::make_shared<const std::vector<Key>>(std::move(keys))) {}
    SharedKeys(std::initializer_list<Key> keys) : SharedKeys(std::vector<Key>(keys)) {}
    explicit SharedKeys(std::shared_ptr<const std::vector<Key>> keys) : keys(std::move(keys)) {}

    std::span<const Key> all() const { return keys ? std::span(*keys) : std::span<const Key>(); }
    std::size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }
    const Key& operator[](std::size_t index) const { return all()[index]; }
    const Key& front() const { return all().front(); }
    const Key& back() const { return all().back(); }
    auto begin() const { return all().begin(); }
    auto end() const { return all().end(); }
    /// Whether both hold the very same keys, and not merely equal ones.
    bool shares(const SharedKeys& other) const { return keys == other.keys; }

private:
    std::shared_ptr<const std::vector<Key>> keys;
};

/// Hands out one copy of equal keys. Dozens of people and dogs move alike, and their clips would take some 10 MiB.
class KeyPool {
public:
    SharedKeys<float> share(std::vector<float> keys);
    SharedKeys<Vec4> share(std::vector<Vec4> keys);

private:
    template <class Key>
    using Held = std::unordered_multimap<std::size_t, std::weak_ptr<const std::vector<Key>>>;

    template <class Key>
    SharedKeys<Key> share(Held<Key>& held, std::vector<Key> keys);

    std::mutex guard;  // models may be read side by side
    Held<float> times;
    Held<Vec4> values;
};

/// The keys of one property of one object.
struct Track {
    enum class Property { Position, Rotation, Scale };

    std::string target;  ///< the name of an object below the animated one; empty for that object itself
    Property property = Property::Position;
    bool stepped = false;
    SharedKeys<float> times;  ///< ascending, never empty
    SharedKeys<Vec4> values;  ///< x, y, z, and w for a rotation

    Vec4 sample(float time) const;
    /// The same, looking first where the last look-up ended: clips mostly move on by less than a key a frame.
    /// `cursor` is that key's index, and is moved to where this one ends.
    Vec4 sample(float time, std::size_t& cursor) const;
    /// Whether every key holds the same value.
    bool isConstant() const;
};

/// A method that is sent as a message to the animated object when a clip passes `time`.
struct ClipEvent {
    float time = 0;
    std::string method;
};

/// A named motion of bones or plain objects.
struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< in time order

    /// A clip for any object: the first clip of the model of that name, whose topmost joint stands for the object
    /// that plays it. Null when there is none.
    static ClipPtr find(std::string_view name);
};

}  // namespace qm
