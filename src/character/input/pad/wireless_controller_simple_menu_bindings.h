#pragma once

#include <vector>

#include "character/input/pad/wireless_controller_input_bindings.h"

namespace qm {

class HitArea;

/// Lets the pad press a screen's confirm and back buttons, and leaf through its tabs with the shoulders.
class WirelessControllerSimpleMenuBindings : public WirelessControllerInputBindings {
public:
    using Buttons = std::vector<Ref<HitArea>>;

    static void describe(Type<WirelessControllerSimpleMenuBindings>& type);

    void Button2Down() override { pressFirstUsable(backwardButtons); }
    void Button4Down() override { pressFirstUsable(forwardButtons); }
    void ButtonLBDown() override;
    void ButtonRBDown() override;

    /// No panel on or above it is faded out.
    static bool IsButtonVisible(Object& object);
    static bool IsButtonEnabled(const HitArea& button);

    Buttons forwardButtons;
    Buttons backwardButtons;

protected:
    /// False when there is none.
    static bool pressFirstUsable(const Buttons& buttons);

private:
    void pressTab(int index);

    Buttons tabs;
    int currentTabIndex = 0;
};

}  // namespace qm
