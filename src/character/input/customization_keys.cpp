/*
 * Polls the keyboard each frame and calls the handlers of the pad's bindings, so that both devices
 * take the same path.
 */
#include "character/input/customization_keys.h"

#include "character/input/pad/wireless_controller_cat_customization_bindings.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace qm {

void CustomizationKeys::describe(Type<CustomizationKeys>& type) {
    type.field("bindings", &CustomizationKeys::bindings);
}

void CustomizationKeys::onFrame() {
    const Input& keys = input();
    // An arrow key and its letter in one frame make a single step, while left and right together
    // make both calls.
    if (keys.typed(Key::Left) || keys.typed(Key::A)) bindings->UseLeftArrow();
    if (keys.typed(Key::Right) || keys.typed(Key::D)) bindings->UseRightArrow();
    if (keys.wentDown(Key::Q)) bindings->ButtonLBDown();
    if (keys.wentDown(Key::E)) bindings->ButtonRBDown();
}

}  // namespace qm
