#pragma once

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scene_manager.h"
#include "platform/scene/runtime.h"

// Controllers that only pass the player on, for scenes whose real ones are still to come.
namespace qm {

// TODO(economy): the shop.
class CustomizationStandIn : public Component {
    void onStart() override {
        if (GameState::MultiplayerMode()) return runtime().loadScene(SceneManager::multiplayerGameSelect);
        Levels& levels = *Levels::Instance();
        if (levels.getLevelPrefs(levels.firstLevelParams).played) return runtime().loadScene(SceneManager::chooseLevel);
        levels.loadLevel(levels.firstLevelParams, true, false);
    }
};

}  // namespace qm
