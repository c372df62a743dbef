#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/widgets/outline.h"
#include "platform/widgets/screen_element.h"

namespace qm {

class DrawList;
class HitArea;

/// The elements of all canvases at one moment, back to front, without those that are faded out entirely.
class Snapshot {
public:
    struct Entry {
        Ref<ScreenElement> element;
        Inheritance inheritance;
    };

    /// What a snapshot holds: all that is drawn, or only the controls, which is all that input needs.
    enum class Of { Everything, Controls };

    explicit Snapshot(const Outline::Shape& canvases, Of kept = Of::Everything);

    std::span<const Entry> entries() const { return all; }
    /// The frontmost hit area at a point of the canvas.
    Ref<HitArea> hitAt(Vec2 point) const;
    /// Whether the middle of an area is on screen and belongs to it, or to a control inside it.
    bool reaches(const HitArea& area) const;
    void draw(DrawList& list) const;

private:
    std::vector<Entry> all;
};

/// A snapshot taken the first time that it is looked at, if ever. In most frames of play no pointer is on the screen
/// and no key works a control, and walking every canvas for nobody would cost more than the rest of the screens' work.
class SnapshotOnDemand {
public:
    explicit SnapshotOnDemand(std::function<Snapshot()> take) : take(std::move(take)) {}

    const Snapshot& operator*() const {
        if (!taken) taken.emplace(take());
        return *taken;
    }

private:
    std::function<Snapshot()> take;
    mutable std::optional<Snapshot> taken;
};

}  // namespace qm
