#pragma once

#include "flow/scene_manager.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"

namespace qm {

/// For a button that leads back to the main menu.
class Returner : public Component {
public:
    static void describe(Type<Returner>& type) { type.method("returnToMenu", &Returner::returnToMenu); }

    void returnToMenu() { runtime().loadScene(SceneManager::mainMenu); }
};

}  // namespace qm
