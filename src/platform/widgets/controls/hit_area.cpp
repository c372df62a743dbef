/*
 * Works out where a control lies and relays what happens to it to the listeners on its object. The
 * notices all go through `tell`, which runs each listener guarded. A subclass that overrides one
 * must call the base version, or the listeners hear nothing.
 */
#include "platform/widgets/controls/hit_area.h"

#include "platform/scene/type.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widgets.h"

namespace qm {
namespace {

template <class... Args>
void tell(const Object& object, void (ControlListener::*notice)(Args...), Args... arguments) {
    for (const Ref<Component>& component : object.getAll()) {
        // A component takes part by deriving from `ControlListener` as well; the others are passed
        // over.
        const auto listener = component.as<ControlListener>();
        if (listener) component->guarded([&] { (*listener.*notice)(arguments...); });
    }
}

}  // namespace

void HitArea::describe(Type<HitArea>& type) {
    type.field("size", &HitArea::givenSize);
}

Rect HitArea::localRect() const {
    const Ref<Widget> widget = sibling<Widget>();
    // Only a size of exactly zero borrows the widget's. Without a widget, zero stays an empty
    // rectangle.
    if (widget && givenSize == Vec2(0)) return widget->localRect();
    return {-givenSize.x / 2, -givenSize.y / 2, givenSize.x, givenSize.y};
}

bool HitArea::contains(Vec2 canvasPoint) const {
    const std::optional<Vec2> local = toLocal(canvasPoint);
    // A point that has no local counterpart counts as outside.
    return local && localRect().contains(*local);
}

bool HitArea::isReachable() const {
    return widgets().controls().reaches(*this);
}

void HitArea::click() {
    tell(object(), &ControlListener::onClick);
}

void HitArea::press(Vec2) {
    tell(object(), &ControlListener::onPress, true);
}

void HitArea::release() {
    tell(object(), &ControlListener::onPress, false);
}

void HitArea::hover(bool isOver) {
    tell(object(), &ControlListener::onHover, isOver);
}

void HitArea::select(bool isSelected) {
    tell(object(), &ControlListener::onSelect, isSelected);
}

}  // namespace qm
