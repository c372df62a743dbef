/*
 * Turns touches and the mouse into presses, drags, releases and clicks of hit areas. `land`
 * records the area under a new touch by its finger, and `follow`, from that same frame on, passes
 * the movement to this holder until the touch ends. The mouse position drives `hover`, and the
 * wheel scrolls the list around the hovered area.
 */
#include "platform/widgets/pointers.h"

#include "platform/input/input.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/snapshot.h"
#include "platform/widgets/widgets.h"

namespace qm {
namespace {

constexpr float DRAG_THRESHOLD = 14;  // canvas units

Ref<ScrollList> listAround(const Ref<HitArea>& area) {
    const Ref<ScrollList> list = area ? area->object().getInParents<ScrollList>() : Ref<ScrollList>();
    return list && list->running() ? list : Ref<ScrollList>();
}

}  // namespace

void Pointers::update(const SnapshotOnDemand& onDemand) {
    const std::optional<Vec2> mouse = input().hover();
    if (input().touches().empty() && !mouse) {
        hover({});
    } else {
        // Before any control acts on a touch, as a tap's end is told apart from a drag on the screen as it was.
        const Snapshot& screen = *onDemand;
        for (const Touch& touch : input().touches()) {
            if (touch.began) land(touch, screen);
            follow(touch, screen);
        }
        hover(mouse ? screen.hitAt(Canvas::fromPixels(*mouse)) : Ref<HitArea>());
    }
    if (const Ref<ScrollList> list = listAround(hovered))
        list->scrollBy(roundToInt(input().wheel().x - input().wheel().y));
}

void Pointers::land(const Touch& touch, const Snapshot& screen) {
    const Vec2 point = Canvas::fromPixels(touch.start);
    const Ref<HitArea> area = screen.hitAt(point);
    // An empty area is passed on too, and stored below, so it replaces whatever this finger held
    // before.
    widgets().select(area, ControlScheme::pointer);
    held[touch.finger] = area;
    if (!area) return;
    input().claim(touch.finger);
    area->guarded([&] { area->press(point); });
}

void Pointers::follow(const Touch& touch, const Snapshot& screen) {
    Ref<HitArea>& holder = held[touch.finger];
    if (!holder) return;
    const Vec2 start = Canvas::fromPixels(touch.start), point = Canvas::fromPixels(touch.position);
    const Ref<ScrollList> list = listAround(holder);
    // Past the threshold the list takes the finger over, pressed at the start so that its drag
    // covers the whole way. Moving by (10, 10) is about 14.1 units and does this; (9, 10) is about
    // 13.5 and does not.
    if (list && !holder->followsDrags() && glm::distance(start, point) > DRAG_THRESHOLD) {
        std::exchange(holder, list)->release();
        holder->press(start);
    }

    // The entry is emptied before the control is called; `area` keeps the reference for the
    // release and the click.
    const Ref<HitArea> area = touch.ended ? std::exchange(holder, {}) : holder;
    area->guarded([&] {
        if (area->running()) area->drag(point);
        if (!touch.ended) return;
        area->release();
        const bool isTap = !touch.cancelled && area->running() && screen.hitAt(point) == area;
        // When `bringForward` returns true, the list has used up the tap and no click follows.
        if (isTap && !(list && list->bringForward(area->object()))) area->click();
    });
}

void Pointers::hover(Ref<HitArea> area) {
    if (area == hovered) return;
    if (hovered) hovered->hover(false);
    hovered = area;
    if (hovered) hovered->hover(true);
}

}  // namespace qm
