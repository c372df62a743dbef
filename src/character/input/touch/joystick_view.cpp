/*
 * Copies the state of the sibling joystick onto two widgets each time arrange() runs, and keeps
 * none of its own. Positions and sizes go from joystick units to pixels and from there to canvas
 * units.
 */
#include "character/input/touch/joystick_view.h"

#include "platform/input/input.h"
#include "platform/input/joystick.h"
#include "platform/scene/type.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/widget.h"

namespace qm {

void JoystickView::describe(Type<JoystickView>& type) {
    type.field("area", &JoystickView::area).field("knob", &JoystickView::knob);
}

void JoystickView::arrange() {
    const Joystick& joystick = *sibling<Joystick>();
    const float toPixels = input().screen().pixelsPerUnit();
    const auto show = [&](Widget& widget, Vec2 centre, float size, Color color) {
        widget.object().setPosition(Vec3(Canvas::fromPixels(centre * toPixels), 0));
        widget.setSize(Vec2(size * toPixels / Canvas::pixelsPerUnit()));
        // A disabled joystick is hidden through alpha alone; the widgets are still placed and
        // sized.
        widget.setColor(joystick.enabled() ? color : color.withAlpha(0));
    };
    // The area is given by its radius and so is doubled, while knobSize is already a full size.
    show(*area, joystick.centre(), 2 * joystick.areaRadius, joystick.areaColor);
    show(*knob, joystick.centre() + joystick.knobOffset(), joystick.knobSize, joystick.knobColor);
}

}  // namespace qm
