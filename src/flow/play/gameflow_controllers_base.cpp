/*
 * Turns seconds into clock text and picks pause or resume from the shared pausedGame flag.
 */
#include "flow/play/gameflow_controllers_base.h"

#include <fmt/format.h>

#include "flow/game_state.h"

namespace qm {

std::string GameflowControllersBase::formatTime(float time) {
    // Fractions are cut off: 75.9 shows as 01:15.
    const int wholeSeconds = truncateToInt(time);
    return fmt::format("{:02}:{:02}", wholeSeconds / 60, wholeSeconds % 60);
}

void GameflowControllersBase::togglePause() {
    if (GameState::Instance()->pausedGame) {
        resumeGame();
    } else {
        pauseGame();
    }
}

}  // namespace qm
