/*
 * Works out where an element lies on the canvas and in the window, and what it has from the
 * objects above it. `Inheritance::of` climbs to the root first, then lets the enabled elements
 * change the result on the way down. `isVisible` combines that with the box from `canvasRect`, and
 * each call computes afresh.
 */
#include "platform/widgets/screen_element.h"

#include "platform/widgets/canvas.h"

namespace qm {

Inheritance Inheritance::of(const Object& object) {
    Inheritance inheritance = object.parent() ? of(*object.parent()) : Inheritance();
    for (const Ref<ScreenElement>& element : object.getAll<ScreenElement>()) {
        if (element->enabled()) element->bequeath(inheritance);
    }
    return inheritance;
}

Rect ScreenElement::canvasRect() const {
    const Rect local = localRect();
    const Bounds box = Bounds{Vec3(local.min(), 0), Vec3(local.max(), 0)}.transformed(object().worldMatrix());
    return {box.min.x, box.min.y, box.size().x, box.size().y};
}

Rect ScreenElement::screenRect() const {
    const Rect rect = canvasRect();
    const Vec2 corner = Canvas::toPixels(rect.min()), size = rect.size() * Canvas::pixelsPerUnit();
    return {corner.x, corner.y, size.x, size.y};
}

bool ScreenElement::isVisible() const {
    if (!running() || !object().getInParents<Canvas>()) return false;
    const Inheritance inheritance = Inheritance::of(object());
    const Rect seen = overlap(overlap(canvasRect(), Canvas::area()), inheritance.clip.value_or(Canvas::area()));
    return inheritance.alpha >= Inheritance::FAINTEST && seen.width > 0 && seen.height > 0;
}

std::optional<Vec2> ScreenElement::toLocal(Vec2 canvasPoint) const {
    const Mat4& world = object().worldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // Axes that are zero or parallel have no inverse. The determinant grows with the square of a
    // uniform scale: 0.00005 gives 2.5e-9, hence no point.
    if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
    return glm::inverse(axes) * (canvasPoint - Vec2(world[3]));
}

Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min(), b.min());
    // Without the clamp, spans from 0 to 2 and from 5 to 8 would share a width of 2 - 5 = -3.
    const Vec2 size = glm::max(glm::min(a.max(), b.max()) - low, 0.0f);
    return {low.x, low.y, size.x, size.y};
}

}  // namespace qm
