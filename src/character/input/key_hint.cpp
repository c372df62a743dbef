/*
 * Chooses its text by the device used last, writes it to the label when the element is arranged,
 * and hides through the alpha it hands down.
 */
#include "character/input/key_hint.h"

#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"

namespace qm {

void KeyHint::describe(Type<KeyHint>& type) {
    type.field("label", &KeyHint::label).field("keyboard", &KeyHint::keyboard).field("pad", &KeyHint::pad);
}

const std::string& KeyHint::hint() const {
    return input().lastDevice() == InputDevice::Pad ? pad : keyboard;
}

void KeyHint::arrange() {
    label->setText(hint());
}

void KeyHint::bequeath(Inheritance& inheritance) const {
    // hint() gives the keyboard's text for a touch screen too, so touch needs a test of its own.
    // An empty text hides the hint just for the device it belongs to.
    if (input().lastDevice() == InputDevice::TouchScreen || hint().empty()) inheritance.alpha = 0;
}

}  // namespace qm
