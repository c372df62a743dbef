#pragma once

#include "platform/scene/singleton.h"

namespace qm {

/// The overlay above every scene.
class InfoFeedback : public Component {
public:
    // TODO(gui): only what the level calls is declared, and does nothing yet.
    static Ref<InfoFeedback> Instance() { return findOrCreateSingleton<InfoFeedback>(); }

    void showDailyBonus(int day) {}
};

}  // namespace qm
