/*
 * Resets the flags of play at the start of a level and hands out the shared GameState, creating it
 * when there is none.
 */
#include "flow/game_state.h"

#include "platform/core/log.h"
#include "platform/scene/singleton.h"

namespace qm {

// GameState's StartState(bool) hides this one, so a call without arguments on a GameState does not
// compile.
void GameStateBase::StartState() {
    clearPlayFlags();
    logWarning(
        "GameStateBase: using base class StartState - yu should write it in GameState to customize game start "
        "behaviour");
}

void GameStateBase::clearPlayFlags() {
    pausedGame = false;
    activeMainGameplay = false;
    initializedScene = false;
    cinematicAcive = false;
}

Ref<GameState> GameState::Instance() {
    return findOrCreateSingleton<GameState>();
}

void GameState::StartState(bool isTimeChallenge) {
    timeChallenge = isTimeChallenge;
    clearPlayFlags();
}

}  // namespace qm
