#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The panel of the daily bonus.
class DailyBonusGUIController : public Component {
public:
    // TODO(economy): only what the menus call is declared, and does nothing yet.
    void showDay(int day) {}
};

}  // namespace qm
