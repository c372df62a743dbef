#pragma once

#include "platform/scene/component.h"

namespace qm {

class WirelessControllerCatCustomizationBindings;

/// Lets the keyboard do in the shop what the pad does: left and right leaf through the items, Q and E through the tabs.
class CustomizationKeys : public Component {
public:
    static void describe(Type<CustomizationKeys>& type);

private:
    void onFrame() override;

    Ref<WirelessControllerCatCustomizationBindings> bindings;
};

}  // namespace qm
