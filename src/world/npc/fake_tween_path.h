#pragma once

#include "platform/scene/component.h"

namespace qm {

/// A route for characters in the FakeTween state. All who walk it share its direction.
class FakeTweenPath : public Component {
public:
    static void describe(Type<FakeTweenPath>& type);

    bool isWalkable() const { return tweenPoints.size() >= 2; }
    /// The first of equally near ones; -1 for an empty path.
    int getNearestPoint(Vec3 fromPoint) const;
    Vec3 getPoint(int pt) const { return tweenPoints.at(pt)->position(); }
    /// At an end it goes round with `loop`, and turns back without.
    int getNextPoint(int pt);

private:
    void onCreate() override;

    std::vector<Ref<Object>> tweenPoints;  // its children when not authored
    bool moveDown = false;
    bool loop = false;
    bool directionDown = false;
};

}  // namespace qm
