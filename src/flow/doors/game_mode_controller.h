#pragma once

#include "platform/scene/singleton.h"

namespace qm {

/// Sets a level's scene up for day or for night.
class GameModeController : public Component {
public:
    // TODO(flow): the day and night set-ups, and the torch.
    static Ref<GameModeController> Instance() { return findSingleton<GameModeController>(); }

    bool isNightMode() const { return nightMode; }

    bool nightMode = false;
};

}  // namespace qm
