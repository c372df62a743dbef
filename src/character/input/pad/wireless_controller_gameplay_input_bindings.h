#pragma once

#include <optional>

#include "character/input/pad/wireless_controller_simple_menu_bindings.h"

namespace qm {

class InputController;

/// The pad in a level.
class WirelessControllerGameplayInputBindings : public WirelessControllerSimpleMenuBindings {
public:
    static void describe(Type<WirelessControllerGameplayInputBindings>& type);

    void Button1Down() override;
    void Button3Down() override;
    /// Confirms a popup, or else jumps.
    void Button4Down() override;
    void LeftStickMove(Vec2 moveDirection) override;
    void RightStickMove(Vec2 moveDirection) override;
    void LeftStickStop(Vec2 direction) override;
    void RightStickStop(Vec2 direction) override;

private:
    Vec2 asSwipe(Vec2 tilt) const;

    Ref<InputController> inputController;
    /// How many screens a second the right stick swipes at full tilt. Without it, a full tilt is a pixel a frame.
    std::optional<Vec2> swipeSpeed;
};

}  // namespace qm
