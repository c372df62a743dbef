#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qm {

struct Clip;
using ClipPtr = std::shared_ptr<const Clip>;

/// The keys of one property of one object.
struct Track {
    enum class Property { Position, Rotation, Scale };

    std::string target;  ///< the name of an object below the animated one; empty for that object itself
    Property property = Property::Position;
    bool stepped = false;
    std::vector<float> times;  ///< ascending, never empty
    std::vector<Vec4> values;  ///< x, y, z, and w for a rotation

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
