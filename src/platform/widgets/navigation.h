#pragma once

#include <functional>

#include "platform/widgets/controls/hit_area.h"

namespace qm {

class DrawList;
class SnapshotOnDemand;

/// Lets keys and pads work any screen: directions move a focus among the controls that a pointer could reach, and the
/// confirm and back keys press them. It claims the keys that it uses, so the game does not act on them as well.
class Navigation {
public:
    void update(const SnapshotOnDemand& screen);
    /// Rings the focus.
    void draw(DrawList& list) const;

private:
    using Controls = std::vector<Ref<HitArea>>;

    /// A direction that was pressed in this frame or is repeating; else zero. `mayRepeat` is asked only as it changes.
    Vec2 readDirection(const std::function<bool()>& mayRepeat);
    void move(Vec2 direction, const Controls& controls);
    void tab(const Controls& controls);
    /// Presses with the confirm and back keys, once `controls` has been asked for the controls as they are before
    /// either.
    void pressKeys(const std::function<const Controls&()>& controls);

    Vec2 heldDirection{0};
    std::optional<double> repeatAt;
};

}  // namespace qm
