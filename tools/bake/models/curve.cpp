/*
 * Reads curves from a line and returns them as functions that own their numbers, so they outlive
 * the line. Keyed curves pass through their keys and hold the first and last value outside them.
 */
#include "bake/models/curve.h"

#include <cmath>

namespace qm::modelling {
namespace {

/// Level at the ends and wherever the keys turn, so the curve never overshoots a key.
float slopeAt(const std::vector<Vec2>& keys, size_t i) {
    if (i == 0 || i + 1 == keys.size()) return 0;
    const float before = (keys[i].y - keys[i - 1].y) / (keys[i].x - keys[i - 1].x);
    const float after = (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x);
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. Slopes of opposite
    // sign, or a flat one, give 0, which also avoids dividing by 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float interpolate(const std::vector<Vec2>& keys, float time, bool linear) {
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    size_t i = 0;
    while (keys[i + 1].x < time) ++i;
    const float span = keys[i + 1].x - keys[i].x;
    const float t = (time - keys[i].x) / span;
    if (linear) return glm::mix(keys[i].y, keys[i + 1].y, t);
    // A cubic through both keys: the eased mix has level ends, and the second part adds the
    // slopes, scaled by span because t runs from 0 to 1.
    return glm::mix(keys[i].y, keys[i + 1].y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (slopeAt(keys, i) * (1 - t) - slopeAt(keys, i + 1) * t);
}

}  // namespace

ClipCurve readCurve(Line& line) {
    if (line.accept("wave")) {
        const float size = line.number();
        const float cycles = line.numberOr(1);
        const float delay = line.numberOr(0);
        return [=](float time) { return size * std::sin(2 * PI * (time * cycles - delay)); };
    }
    const bool linear = line.accept("linear");
    const float first = line.number();
    if (!line.atNumber()) return [first](float) { return first; };

    std::vector<Vec2> keys{{first, line.number()}};
    for (Vec2 key : line.points2(1)) {
        if (key.x <= keys.back().x || key.x > 1) line.fail("the times of keys must rise, and lie between 0 and 1");
        keys.push_back(key);
    }
    return [=](float time) { return interpolate(keys, time, linear); };
}

ClipCurve windowCurve(float from, float to) {
    // Each ramp takes a fifth of the window: from 0.2 to 0.7 it is fully on between 0.3 and 0.6.
    const float ramp = (to - from) * 0.2f;
    return [=](float time) {
        return glm::smoothstep(from, from + ramp, time) * (1 - glm::smoothstep(to - ramp, to, time));
    };
}

}  // namespace qm::modelling
