#pragma once

#include <string>

#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "support/sandbox.h"

namespace qm {

/// The key for a level string.
LevelParams levelNamed(const std::string& levelString);

/// A sandbox in single-player mode with the shipped catalogue of levels, seeded as on a first run.
class CatalogueSandbox : public Sandbox {
public:
    CatalogueSandbox();

    Levels& levels() const { return *Levels::Instance(); }
    LevelData& level(const std::string& levelString) const { return levels().getLevelData(levelNamed(levelString)); }
};

/// Plays the catalogue's levels on a bare floor, with the real controllers, HUD and dog. The menus and the loading
/// screen are empty scenes.
class LevelVisit : public CatalogueSandbox {
public:
    /// `furniture` is written as in a scene file. The challenge spot is out of the dog's way.
    explicit LevelVisit(const std::string& furniture = "");

    /// Loads a level, and waits until its game has started.
    void enter(const std::string& levelString, bool withChallenge = false);
    GameflowController& controller() const { return componentOn<GameflowController>("GameflowController"); }
};

}  // namespace qm
