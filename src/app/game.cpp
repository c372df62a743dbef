/*
 * Starts the engine with the game's types and first scene, then drives it frame by frame until the
 * player quits. Each frame is given the real time that has passed since the one before.
 */
#include "app/game.h"

#include <chrono>
#include <thread>

#include "game_types.h"
#include "platform/core/assets.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

/// Where the display does not pace the loop, these do.
constexpr std::chrono::microseconds SHORTEST_FRAME{4'000};
// At most ten frames a second while the application is paused, against 250 otherwise.
constexpr std::chrono::microseconds BACKGROUND_FRAME{100'000};

}  // namespace

Game::Game(const EngineOptions& options) : engine(options) {
    // The types go in before the scene is loaded, so that its components can be found in the
    // registry.
    registerGameTypes(runtime().types());
    runtime().loadScene("SplashScreenOnlyLoading");
}

void Game::run() {
    graphics().window().setIcon(Picture::load(assetPath("sprites/dog.png")));

    Clock::time_point previous = Clock::now();
    while (!runtime().quitRequested()) {
        // Waits only for what is left of the shortest frame. If the last one took longer, the time
        // is already past and the loop goes on at once.
        std::this_thread::sleep_until(previous + (runtime().applicationPaused() ? BACKGROUND_FRAME : SHORTEST_FRAME));
        const Clock::time_point now = Clock::now();
        // Passes the measured time, not the planned one, so an overlong sleep or a slow frame is
        // still counted in full.
        frame(std::chrono::duration<double>(now - previous).count());
        previous = now;
    }
}

}  // namespace qm
