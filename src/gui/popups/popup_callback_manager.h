#pragma once

#include <variant>
#include <vector>

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class GameflowController;

/// What a popup keeps for its callback.
using PopupArgs = std::vector<std::variant<Ref<GameflowController>, LevelParams>>;

/// What confirming a popup can do. Each callback does nothing when given more or fewer arguments than it takes.
class PopupCallbackManager : public Component {
public:
    using popupCallbackMethod = void (*)(const PopupArgs& args);

    static void describe(Type<PopupCallbackManager>& type);

    // These take the level controller.
    static void startTimeChallenge(const PopupArgs& args);
    static void openChooseLevel(const PopupArgs& args);
    static void abortTimeChallenge(const PopupArgs& args);
    static void doorAbortTimeChallenge(const PopupArgs& args);

    // These take a level, then the level controller.
    static void openLevel(const PopupArgs& args);
    static void openLevelWithTimeChallenge(const PopupArgs& args);

    /// Ignores its arguments.
    static void ratemeYesClicked(const PopupArgs& args);

    Ref<GameflowController> gameflowController;

private:
    void onStart() override;
};

}  // namespace qm
