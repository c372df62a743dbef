#pragma once

#include <vector>

#include "platform/scene/codec.h"

namespace qm {

/// A value over time that eases from key to key, and holds before the first and after the last.
/// Authored as a list of `[time, value]`.
struct KeyCurve {
    std::vector<Vec2> keys;

    float at(float time) const;
    float endTime() const { return keys.empty() ? 0 : keys.back().x; }
};

template <>
struct Codec<KeyCurve> {
    static void read(const Node& node, KeyCurve& curve, const ReadContext& context);
};

}  // namespace qm
