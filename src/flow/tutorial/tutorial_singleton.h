#pragma once

#include "platform/scene/singleton.h"

namespace qm {

class GameflowController;

/// The lessons of the first launch.
class TutorialSingleton : public Component {
public:
    // TODO(flow): only what the level calls is declared, and does nothing yet.
    static Ref<TutorialSingleton> Instance() { return findSingleton<TutorialSingleton>(); }

    void setGameFlowController(GameflowController& gameFlow) {}
    void disableTutorial() { object().destroy(); }
    void nextState() {}
};

}  // namespace qm
