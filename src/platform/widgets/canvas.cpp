/*
 * Converts between pixels and canvas units, whose origin is the middle of the window. Nothing is
 * cached: each call derives the scale from the current window size.
 */
#include "platform/widgets/canvas.h"

#include "platform/input/input.h"
#include "platform/widgets/widgets.h"

namespace qm {
namespace {

Vec2 windowSize() {
    // At least one pixel each way, so that `fromPixels` never divides by a zero scale.
    return glm::max(input().screen().size(), 1.0f);
}

}  // namespace

Rect Canvas::area() {
    const Vec2 size = windowSize() / pixelsPerUnit();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

float Canvas::pixelsPerUnit() {
    const Vec2 fit = windowSize() / SMALLEST;
    // The tighter axis decides: 1920 by 1080 gives min(2, 1.5) = 1.5, and so an area 1280 wide.
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::toPixels(Vec2 canvasPoint) {
    return canvasPoint * pixelsPerUnit() + windowSize() / 2.0f;
}

Vec2 Canvas::fromPixels(Vec2 pixels) {
    return (pixels - windowSize() / 2.0f) / pixelsPerUnit();
}

void Canvas::onEnable() {
    widgets().canvases.push_back(this);
}

void Canvas::onDisable() {
    std::erase(widgets().canvases, Ref<Canvas>(this));
}

}  // namespace qm
