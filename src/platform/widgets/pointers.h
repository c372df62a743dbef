#pragma once

#include <map>

#include "platform/widgets/controls/hit_area.h"

namespace qm {

class Snapshot;
class SnapshotOnDemand;
struct Touch;

/// Hands the mouse and each finger to the control that it is on.
class Pointers {
public:
    void update(const SnapshotOnDemand& screen);

private:
    void land(const Touch& touch, const Snapshot& screen);
    void follow(const Touch& touch, const Snapshot& screen);
    void hover(Ref<HitArea> area);

    std::map<int, Ref<HitArea>> held;  // by finger
    Ref<HitArea> hovered;
};

}  // namespace qm
