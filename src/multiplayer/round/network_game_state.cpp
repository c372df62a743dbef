/*
 * Stores the room's state, tells the listeners of each change and streams the state by name; a
 * received state passes through the same setter, so listeners react alike on every peer.
 */
#include "multiplayer/round/network_game_state.h"

namespace qm {
namespace {

constexpr int LONGEST_STATE_NAME = 16;

}  // namespace

void NetworkGameStateMachine::setCurrentState(NetworkGameState state) {
    // The stream may repeat a state; only a real change reaches the listeners.
    if (state == currentState) return;
    const NetworkGameStateTransition transition{std::exchange(currentState, state), state};
    for (const Ref<GameStateListener>& listener : object().getAll<GameStateListener>()) {
        listener.as<Component>()->guarded([&] { listener->OnGameStateChanged(transition); });
    }
}

void NetworkGameStateMachine::writeState(WireWriter& out) {
    out.text(enumName(currentState), LONGEST_STATE_NAME);
}

void NetworkGameStateMachine::readState(WireReader& in) {
    std::string name;
    in.text(name, LONGEST_STATE_NAME);
    // An unknown name leaves the state as it was.
    if (const auto state = parseEnum<NetworkGameState>(name)) setCurrentState(*state);
}

}  // namespace qm
