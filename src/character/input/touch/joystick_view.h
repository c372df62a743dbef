#pragma once

#include "platform/widgets/screen_element.h"

namespace qm {

class Widget;

/// Shows the joystick on its object with two sprites, which it places, sizes and tints. Hidden while that is disabled.
class JoystickView : public ScreenElement {
public:
    static void describe(Type<JoystickView>& type);

private:
    void arrange() override;

    Ref<Widget> area;
    Ref<Widget> knob;
};

}  // namespace qm
