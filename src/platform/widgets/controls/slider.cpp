/*
 * Keeps a share between 0 and 1 and shows it through an optional fill and knob. Presses, drags and
 * steps go through change(), which stores the value, moves the picture and then notifies;
 * setValue() does the same silently.
 */
#include "platform/widgets/controls/slider.h"

#include "platform/scene/type.h"
#include "platform/widgets/sprite.h"

namespace qm {

void Slider::describe(Type<Slider>& type) {
    type.field("onChange", &Slider::onChange)
        .inherit<HitArea>()
        .field("value", &Slider::share)
        .field("fill", &Slider::fill)
        .field("knob", &Slider::knob)
        .field("inset", &Slider::inset);
}

void Slider::setValue(float value) {
    share = clamp01(value);
    if (fill) fill->setFillAmount(share);
    if (knob) knob->setLocalPosition({track().x + share * track().width, knob->localPosition().y, 0});
}

Rect Slider::track() const {
    const Rect area = localRect();
    return {area.x + inset, area.y, area.width - 2 * inset, area.height};
}

void Slider::press(Vec2 point) {
    HitArea::press(point);
    drag(point);
}

void Slider::drag(Vec2 point) {
    if (const std::optional<Vec2> local = toLocal(point)) change(inverseLerp(track().x, track().max().x, local->x));
}

bool Slider::step(Vec2 direction) {
    constexpr float NOTCHES = 10;
    // Rounds to a tenth before stepping: 0.34 pushed to the right gives (3 + 1) / 10 = 0.4.
    if (direction.x != 0) change((roundToInt(share * NOTCHES) + direction.x) / NOTCHES);
    // True even at an end of the track, so a sideways push in Navigation::move does not take the
    // focus away.
    return direction.x != 0;
}

void Slider::change(float value) {
    if (clamp01(value) == share) return;
    setValue(value);
    onChange.run();
    changed(share);
}

}  // namespace qm
