/*
 * Walks a list of points by index, either round in a loop or back and forth.
 */
#include "world/npc/fake_tween_path.h"

#include "platform/scene/type.h"

namespace qm {

void FakeTweenPath::describe(Type<FakeTweenPath>& type) {
    type.field("tweenPoints", &FakeTweenPath::tweenPoints)
        .field("moveDown", &FakeTweenPath::moveDown)
        .field("loop", &FakeTweenPath::loop);
}

void FakeTweenPath::onCreate() {
    if (tweenPoints.empty()) tweenPoints = object().children();
    // Copied because getNextPoint turns the direction round, while moveDown keeps the authored
    // value.
    directionDown = moveDown;
}

int FakeTweenPath::getNearestPoint(Vec3 fromPoint) const {
    int nearest = -1;
    float least = 0;
    for (int index = 0; index < std::ssize(tweenPoints); ++index) {
        const Vec3 offset = getPoint(index) - fromPoint;
        const float sqrDistance = glm::dot(offset, offset);
        // On equal distances the lower index stays; an empty path gives -1.
        if (nearest >= 0 && sqrDistance >= least) continue;
        nearest = index;
        least = sqrDistance;
    }
    return nearest;
}

int FakeTweenPath::getNextPoint(int pt) {
    const int count = static_cast<int>(tweenPoints.size());
    const int next = directionDown ? pt - 1 : pt + 1;
    if (next >= 0 && next < count) return next;
    if (loop) return next < 0 ? count - 1 : 0;
    // With four points, going up from 3 turns round and gives 2; going down from 0 gives 1.
    directionDown = next >= count;
    return directionDown ? count - 2 : 1;
}

}  // namespace qm
