/*
 * Carries out on each peer what a change of state calls for: the timer, the reset, the lock on the
 * dog and the report of a round. The reset has two stages, players at once and the scene after a
 * delay. The idle component at the end only records times, from the same state changes.
 */
#include "multiplayer/round/network_game_state_handler.h"

#include <fmt/format.h>

#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "multiplayer/avatar/network_spawn_controller.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/multiplayer_scene_initializer.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/rooms/network_property.h"
#include "multiplayer/round/network_timer.h"
#include "multiplayer/round/player_lock.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

using enum NetworkGameState;

/// The dogs are out of the props' way by then.
constexpr double SCENE_RESET_DELAY = 0.5;

bool isPlayable(NetworkGameState state) {
    return state == Freerun || state == Round;
}

}  // namespace

void NetworkGameStateHandler::onCreate() {
    ROUND_TIME = MultiplayerConfigData::RoundTime();
    timer = sibling<NetworkTimer>();
    playerLock = sibling<PlayerLock>();
    reset = Object::findFirst<NetworkReset>();
}

void NetworkGameStateHandler::OnGameStateChanged(const NetworkGameStateTransition& transition) {
    const auto [previous, current] = transition;
    StaticHelpers::Log(fmt::format("Transition: {} -> {}", enumName(previous), enumName(current)));

    // Each peer may call this, since `StartTimer` does nothing except on the master client.
    if (current == Countdown) timer->StartTimer(COUNTDOWN_TIME);
    if (current == Round) timer->StartTimer(ROUND_TIME);
    if (current == Summary) timer->StartTimer(SUMMARY_TIME);

    // Resets before the first countdown and after each summary, whether a countdown or a free run
    // follows. Countdown to round resets nothing here, as the level was reset when the countdown
    // began.
    if (CheckTransition(transition, Freerun, Countdown) || previous == Summary) reset->ResetAll();

    if (isPlayable(current)) {
        // Free run gives the dog back too, but without the clock.
        playerLock->Unlock(current == Round);
    } else {
        playerLock->Lock();
    }
    if (current == Round) {
        // A room without a readable level is reported with default `LevelParams`.
        MultiplayerPrefsAndReporting::roundStarted(NetworkUtils::RoomPlayerCount(),
                                                   NetworkProperty::roomLevel().value_or(LevelParams()));
    }
}

void NetworkReset::ResetAll() {
    Object::findFirst<NetworkSpawnController>()->ResetPlayersToRandomSpawnPoints(true);
    invoke(&NetworkReset::resetPlayer, SCENE_RESET_DELAY);
}

void NetworkReset::resetPlayer() {
    MultiplayerSceneInitializer::Instance()->ResetScene();
}

void NetworkIdleKick::onCreate() {
    // A limit below 0.1 counts as switched off, and the component removes itself.
    if (MultiplayerConfigData::idleTimeToKick < 0.1f) return destroy();
    lastActivityTime = Time::real();
}

void NetworkIdleKick::OnGameStateChanged(const NetworkGameStateTransition& transition) {
    // Restarts the count when the dog is set free, so time spent locked is not taken for idling.
    if (isPlayable(transition.CurrentState)) lastActivityTime = Time::real();
}

}  // namespace qm
