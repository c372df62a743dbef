/*
 * Turns presses, hovers and clicks into calls, events and a change of size. `arrange` moves
 * `swell` toward the size that the state asks for, and `bequeath` passes it on as a matrix. A
 * `Toggle` hooks in through `act`, so its value has switched and `onChange` has run before
 * `onClick` does.
 */
#include "platform/widgets/controls/button.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr float PRESSED_SCALE = 0.92f;
constexpr float HOVERED_SCALE = 1.05f;
constexpr float SWELL_RATE = 25;  // per second
constexpr float PRESSED_BRIGHTNESS = 0.88f;
constexpr float UNAVAILABLE_BRIGHTNESS = 0.6f;

}  // namespace

void Button::describe(Type<Button>& type) {
    type.field("onClick", &Button::onClick)
        .inherit<HitArea>()
        .field("onPress", &Button::onPress)
        .field("sound", &Button::sound)
        .field("shortcut", &Button::key)
        .field("focusable", &Button::focusable)
        .field("feedback", &Button::feedback)
        .field("available", &Button::isAvailable);
}

void Button::validate() const {
    onClick.validate();
    onPress.validate();
}

void Button::click() {
    if (!isAvailable) return;
    // Jumps to the pressed size, so that a click without a lasting press shows too; `arrange`
    // eases it back.
    swell = PRESSED_SCALE;
    audio().play(sound);
    act();
    onClick.run();
    clicked();
    HitArea::click();
}

void Button::press(Vec2 point) {
    if (!isAvailable) return;
    held = true;
    onPress.run();
    HitArea::press(point);
}

void Button::release() {
    // A press that was refused sends no release, but a button that became unavailable while held
    // still sends one.
    if (std::exchange(held, false)) HitArea::release();
}

void Button::hover(bool isOver) {
    hovered = isOver;
    HitArea::hover(isOver);
}

void Button::confirm() {
    press(canvasRect().center());
    release();
    click();
}

void Button::arrange() {
    const float wanted = held ? PRESSED_SCALE : hovered && isAvailable ? HOVERED_SCALE : 1;
    // The exponential makes the pace independent of the frame rate: at 60 frames a second, exp(-25
    // / 60) leaves about 0.66 of the gap per frame. The snap lets `swell` reach exactly 1, for
    // which `bequeath` tests.
    swell = std::abs(swell - wanted) < 0.001f ? wanted : lerp(wanted, swell, std::exp(-SWELL_RATE * Time::realDelta()));
}

void Button::bequeath(Inheritance& inheritance) const {
    if (!feedback) return;
    inheritance.brightness *= !isAvailable ? UNAVAILABLE_BRIGHTNESS : held ? PRESSED_BRIGHTNESS : 1;
    if (swell == 1) return;
    const Vec3 middle(canvasRect().center(), 0);
    // The shift keeps the middle in place: for x = 100 and a swell of 0.92 it is 8, and 8 + 0.92 *
    // 100 is 100 again.
    inheritance.distortion *= composeMatrix(middle * (1 - swell), NO_ROTATION, Vec3(swell));
}

void Toggle::describe(Type<Toggle>& type) {
    type.field("onChange", &Toggle::onChange)
        .inherit<Button>()
        .field("value", &Toggle::on)
        .field("onMark", &Toggle::onMark)
        .field("offMark", &Toggle::offMark)
        .field("group", &Toggle::group);
}

void Toggle::validate() const {
    Button::validate();
    onChange.validate();
}

void Toggle::setValue(bool value) {
    on = value;
    show();
    if (!on || group.empty()) return;
    for (const Ref<Toggle>& other : object().root().getAllInChildren<Toggle>(Inactive::Include)) {
        // Switching another off returns before this loop, so the recursion ends there.
        if (other.get() != this && other->group == group) other->setValue(false);
    }
}

void Toggle::show() {
    if (onMark) onMark->setActive(on);
    if (offMark) offMark->setActive(!on);
}

void Toggle::act() {
    // In a group, a click on the toggle that is on changes nothing; only another one can take
    // over.
    if (on && !group.empty()) return;
    setValue(!on);
    onChange.run();
    changed(on);
}

}  // namespace qm
