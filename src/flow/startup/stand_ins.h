#pragma once

#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scene_manager.h"
#include "platform/scene/runtime.h"

// Controllers that only pass the player on, for scenes whose real ones are still to come.
namespace qm {

// TODO(backend): open the session.
class ConnectStandIn : public Component {
    void onStart() override { runtime().loadScene(SceneManager::mainMenu); }
};

// TODO(backend): clear the player's data.
class LogoutStandIn : public Component {
    void onStart() override { runtime().loadScene(SceneManager::preSplashScreen); }
};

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
