#pragma once

#include "platform/engine.h"

namespace qm {

/// The engine with the game's types registered and its first scene on the way.
class Game {
public:
    explicit Game(const EngineOptions& options);

    /// Runs one frame that covers this much real time.
    void frame(double realSeconds) { engine.frame(realSeconds); }
    /// Runs frames by the system's clock until the player quits.
    void run();

private:
    Engine engine;
};

}  // namespace qm
