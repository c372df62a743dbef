#pragma once

#include "platform/scene/component.h"

namespace qm {

class GameflowController;
class MainCharacterInitializer;
class StuffInitializer;

/// Puts the player's dog into a level, dressed and wired to the controllers.
class ObjectInitializer : public Component {
public:
    static void describe(Type<ObjectInitializer>& type);

    void initializeScene(GameflowController& gf);
    /// Online, the room spawns the dogs.
    void initializeMultiplayerScene() {}

    Ref<MainCharacterInitializer> characterInit;
    Ref<StuffInitializer> stuffInitializer;
    Ref<GameflowController> gameFlow;
};

}  // namespace qm
