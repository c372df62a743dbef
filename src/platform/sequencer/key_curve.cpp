/*
 * Evaluates a keyed curve and reads one from a node, enforcing the strictly ascending times that
 * the search in `at` relies on.
 */
#include "platform/sequencer/key_curve.h"

#include <algorithm>

namespace qm {

float KeyCurve::at(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 last = *std::prev(next);
    // Between keys (0, 0) and (2, 10), time 0.5 is a quarter of the way, eased to 0.15625, which
    // gives 1.5625.
    return lerp(last.y, next->y, glm::smoothstep(last.x, next->x, time));
}

void Codec<KeyCurve>::read(const Node& node, KeyCurve& curve, const ReadContext&) {
    curve.keys.clear();
    for (const Node& item : node.items()) {
        const Vec2 key = item.toVec2();
        if (!curve.keys.empty() && key.x <= curve.endTime()) throw item.error("the times of keys must ascend");
        curve.keys.push_back(key);
    }
}

}  // namespace qm
