#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace qm {

class HitArea;

/// Adds a panel's confirm and back buttons to those that the scene's pad bindings press.
class WirelessControllerGUIGameplayButtons : public Component {
public:
    static void describe(Type<WirelessControllerGUIGameplayButtons>& type);

    void AssignButtons();

private:
    void onEnable() override { AssignButtons(); }
    void onSceneLoaded() override { AssignButtons(); }

    std::vector<Ref<HitArea>> forwardButtons;
    std::vector<Ref<HitArea>> backwardButtons;
};

}  // namespace qm
