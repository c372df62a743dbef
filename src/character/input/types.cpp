/*
 * Hands the component classes for character input to the type registry in one call, grouped as
 * general input, touch and pad. The headers are included because the classes are named as template
 * arguments. A new component of this kind has to be both included and listed here to be registered
 * with the others.
 */
#include "character/input/types.h"

#include "character/input/customization_keys.h"
#include "character/input/gui_bindings.h"
#include "character/input/input_controller.h"
#include "character/input/key_hint.h"
#include "character/input/keyboard_input_receiver.h"
#include "character/input/pad/wireless_controller_cat_customization_bindings.h"
#include "character/input/pad/wireless_controller_gameplay_input_bindings.h"
#include "character/input/pad/wireless_controller_gui_gameplay_buttons.h"
#include "character/input/pad/wireless_controller_input_receiver.h"
#include "character/input/pad/wireless_controller_main_menu_bindings.h"
#include "character/input/pad/wireless_controller_simple_menu_bindings.h"
#include "character/input/touch/joy_stick_alpha_tween.h"
#include "character/input/touch/joy_stick_scale.h"
#include "character/input/touch/joystick_view.h"
#include "character/input/touch/touch_bindings.h"
#include "character/input/touch/touch_input_receiver.h"
#include "platform/scene/type.h"

namespace qm {

void registerCharacterInputTypes(TypeRegistry& types) {
    types.add<CustomizationKeys, GuiBindings, InputController, KeyboardInputReceiver, KeyHint>();
    types.add<JoyStickAlphaTween, JoyStickScale, JoystickView, TouchBindings, TouchInputReceiver>();
    // Both menu classes are listed, the derived one as well as its base.
    // WirelessControllerInputBindings, from which the simple menu bindings derive, is not in the
    // list.
    types.add<WirelessControllerCatCustomizationBindings, WirelessControllerGameplayInputBindings,
              WirelessControllerGUIGameplayButtons, WirelessControllerInputReceiver, WirelessControllerMainMenuBindings,
              WirelessControllerSimpleMenuBindings>();
}

}  // namespace qm
