#pragma once

#include "platform/scene/component.h"

namespace qm {

class PanelAnimationInfo;

/// The prompt that urges the player to buy a better dog. It stops the game while it shows.
class TimeToUpgradeCharacter : public Component {
public:
    static void describe(Type<TimeToUpgradeCharacter>& type);

    void show();
    void hide();

private:
    Ref<PanelAnimationInfo> panelAnimation;
};

}  // namespace qm
