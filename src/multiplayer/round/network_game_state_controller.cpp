/*
 * Moves the room through its states in answer to players coming and going and to the timer running
 * out. Each move goes through `change`, which names the state it expects, so an event that arrives
 * in another state does nothing.
 */
#include "multiplayer/round/network_game_state_controller.h"

#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/rooms/network_property.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"

namespace qm {

using enum NetworkGameState;

// Registered by name because `NetworkTimer` sends its end as the message "OnNetworkTimerComplete".
void NetworkGameStateController::describe(Type<NetworkGameStateController>& type) {
    type.method("OnPlayerRegistered", &NetworkGameStateController::OnPlayerRegistered)
        .method("OnNetworkTimerComplete", &NetworkGameStateController::OnNetworkTimerComplete);
}

void NetworkGameStateController::onCreate() {
    gameStateMachine = sibling<NetworkGameStateMachine>();
    playerList = Object::findFirst<NetworkPlayerList>();
    // The list lies above this object, so it has subscribed before, and drops the leaver first.
    realtime().playerLeft.subscribe(this, [this](PlayerId) { onPlayerLeft(); });
}

bool NetworkGameStateController::hasEnoughPlayers() const {
    return playerList->NumPlayers() >= MIN_ROUND_PLAYERS;
}

bool NetworkGameStateController::change(NetworkGameState from, NetworkGameState to) {
    if (!sibling<NetworkView>()->isMine() || gameStateMachine->CurrentState() != from) return false;
    gameStateMachine->setCurrentState(to);
    return true;
}

void NetworkGameStateController::OnPlayerRegistered() {
    if (hasEnoughPlayers() && NetworkProperty::roomPlaysRounds()) change(Freerun, Countdown);
}

void NetworkGameStateController::onPlayerLeft() {
    // Only a countdown is called off. A round that has begun runs on until its timer ends.
    if (!hasEnoughPlayers()) change(Countdown, Freerun);
}

void NetworkGameStateController::OnNetworkTimerComplete() {
    // Stops at the first change that succeeds; otherwise one timer end would carry a countdown
    // through the round into the summary.
    if (change(Countdown, Round) || change(Round, Summary)) return;
    change(Summary, hasEnoughPlayers() ? Countdown : Freerun);
}

}  // namespace qm
