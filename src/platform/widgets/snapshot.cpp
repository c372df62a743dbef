/*
 * Collects the running elements of an outline with what each inherits, sorts them by depth, and
 * answers hit tests and drawing from that list. `draw` goes through it forwards, so later entries
 * cover earlier ones; `hitAt` goes backwards and meets the frontmost first. The inheritance stays
 * as it was when taken, while an element's matrix and `contains` are asked at each call.
 */
#include "platform/widgets/snapshot.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/widgets/brush.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/hit_area.h"

namespace qm {
namespace {

PixelRect toOverlay(const Rect& rect) {
    const Vec2 low = Canvas::toPixels(rect.min()), high = Canvas::toPixels(rect.max());
    // Edges are rounded, not sizes, so rectangles that share an edge still meet. The y axis turns
    // over: from 100 to 300 in a window 1080 high becomes a top of 780 and a height of 200.
    const int left = roundToInt(low.x), top = roundToInt(high.y);
    return {left, input().screen().height - top, roundToInt(high.x) - left, top - roundToInt(low.y)};
}

}  // namespace

Snapshot::Snapshot(const Outline::Shape& canvases, Of kept) {
    // What each object has from those above it, by its depth below its canvas.
    std::vector<Inheritance> inherited;
    canvases.walk([&](const Outline::Node& node) {
        // Parents come first, so the slot above still holds the parent's values. This must precede
        // the reference below, as growing may move the slots.
        inherited.resize(node.depth + 1);
        Inheritance& inheritance = inherited[node.depth];
        inheritance = node.depth == 0 ? Inheritance() : inherited[node.depth - 1];
        const std::span<const Outline::Element> elements = canvases.elementsOf(node);
        // All elements of the object bequeath before one is stored, so its entries share the same
        // result whatever their order.
        for (const Outline::Element& held : elements) {
            if (held.element->running()) held.element->bequeath(inheritance);
        }
        if (inheritance.alpha <= 0) return false;
        // The sort keeps the order of equal depths, so the controls come in the same order either way.
        for (const Outline::Element& held : elements) {
            if ((kept == Of::Everything || held.isControl) && held.element->running()) {
                all.push_back({*held.element, inheritance});
            }
        }
        return true;
    });
    std::ranges::stable_sort(all, {}, [](const Entry& entry) { return entry.inheritance.depth; });
}

Ref<HitArea> Snapshot::hitAt(Vec2 point) const {
    for (auto entry = all.rbegin(); entry != all.rend(); ++entry) {
        const Ref<HitArea> area = entry->element ? entry->element->as<HitArea>() : nullptr;
        const Inheritance& inheritance = entry->inheritance;
        // What is too faint is passed over, so the point falls to what lies behind it.
        if (!area || inheritance.alpha < Inheritance::FAINTEST) continue;
        if (inheritance.clip.value_or(Canvas::area()).contains(point) && area->contains(point)) return area;
    }
    return {};
}

bool Snapshot::reaches(const HitArea& area) const {
    const Ref<HitArea> hit = hitAt(area.canvasRect().center());
    // An area that follows drags also counts as reached when a control below it covers its middle.
    return hit.get() == &area ||
           (hit && area.running() && area.followsDrags() && hit->object().isSelfOrBelow(area.object()));
}

void Snapshot::draw(DrawList& list) const {
    for (const Entry& entry : all) {
        const Ref<ScreenElement>& element = entry.element;
        const Inheritance& inheritance = entry.inheritance;
        list.setClip(inheritance.clip ? std::optional(toOverlay(*inheritance.clip)) : std::nullopt);
        const float light = inheritance.brightness;
        // Distortion is applied after the world matrix, thus in canvas space; `hitAt` reads
        // neither it nor the brightness.
        Brush brush(list, inheritance.distortion * element->object().worldMatrix(), input().screen().size(),
                    Canvas::pixelsPerUnit(), {light, light, light, inheritance.alpha});
        element->guarded([&] { element->draw(brush); });
    }
    list.setClip(std::nullopt);
}

}  // namespace qm
