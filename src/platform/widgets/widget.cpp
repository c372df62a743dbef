/*
 * Works out where a widget lies and what it hands down to the objects below it. A rectangle comes
 * from the size and the pivot, and a stretched size comes from the frame above, so one question
 * can climb through several parents until a fixed size or the canvas answers it.
 */
#include "platform/widgets/widget.h"

#include "platform/scene/type.h"
#include "platform/widgets/canvas.h"

namespace qm {

Vec2 directionOf(Side side) {
    // Indexed by the value of Side, so the order here must match the enum's.
    constexpr Vec2 DIRECTIONS[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    return DIRECTIONS[static_cast<int>(side)];
}

void Widget::describe(Type<Widget>& type) {
    type.field("size", &Widget::givenSize)
        .field("pivot", &Widget::pivot)
        .field("stretch", &Widget::stretch)
        .field("margin", &Widget::margin)
        .field("color", &Widget::tint)
        .field("depth", &Widget::ownDepth);
}

Rect Widget::frameOf(const Object& object) {
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        const Ref<Widget> widget = above->get<Widget>();
        const Rect rect = widget ? widget->localRect() : Rect();
        // Parents without a widget or without area are passed over, so a plain grouping object
        // does not collapse what stretches below it.
        if (rect.width > 0 && rect.height > 0) return rect;
    }
    return Canvas::area();
}

Vec2 Widget::assignedSize() const {
    if (stretch == Stretch::none) return givenSize;
    // The margin counts on both sides: 10 in a frame 200 wide leaves 180. It cannot push the room
    // below 0.
    const Vec2 room = glm::max(frameOf(object()).size() - 2.0f * margin, 0.0f);
    return {stretch == Stretch::vertical ? givenSize.x : room.x, stretch == Stretch::horizontal ? givenSize.y : room.y};
}

// An axis that comes out as 0 takes the natural size, which is asked for only then.
Vec2 Widget::size() const {
    const Vec2 assigned = assignedSize();
    if (assigned.x > 0 && assigned.y > 0) return assigned;
    const Vec2 natural = naturalSize();
    return {assigned.x > 0 ? assigned.x : natural.x, assigned.y > 0 ? assigned.y : natural.y};
}

Rect Widget::localRect() const {
    const Vec2 extent = size();
    // Puts the pivot at the origin: 100 by 40 starts at (-50, -20) for direction (0, 0), at (0,
    // -20) for (-1, 0).
    const Vec2 corner = -(directionOf(pivot) + 1.0f) * extent / 2.0f;
    return {corner.x, corner.y, extent.x, extent.y};
}

void Widget::bequeath(Inheritance& inheritance) const {
    inheritance.alpha *= clamp01(tint.a);
    inheritance.depth += ownDepth;
}

void Panel::describe(Type<Panel>& type) {
    type.inherit<Widget>().field("clip", &Panel::clip).field("navigable", &Panel::navigable);
}

void Panel::bequeath(Inheritance& inheritance) const {
    Widget::bequeath(inheritance);
    inheritance.navigable &= navigable;
    // Clips by the overlap with what was inherited, so a nested panel can narrow the visible area
    // but not widen it.
    if (clip) inheritance.clip = overlap(canvasRect(), inheritance.clip.value_or(Canvas::area()));
}

}  // namespace qm
