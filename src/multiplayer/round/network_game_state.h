#pragma once

#include "platform/realtime/network_view.h"

namespace qm {

/// The cycle that every peer of a room goes through together.
enum class NetworkGameState { Freerun, Countdown, Round, Summary };

struct NetworkGameStateTransition {
    NetworkGameState PreviousState;
    NetworkGameState CurrentState;
};

/// For a component on the round controller's object that reacts to each change, on every peer, enabled or not.
class GameStateListener {
public:
    virtual void OnGameStateChanged(const NetworkGameStateTransition& transition) = 0;

protected:
    ~GameStateListener() = default;
};

/// Holds the room's state. The master client sets it, and the others receive it.
class NetworkGameStateMachine : public Component, public StreamedState {
public:
    NetworkGameState CurrentState() const { return currentState; }
    /// A change is told to the listeners on its object, in their order.
    void setCurrentState(NetworkGameState state);

private:
    void onCreate() override { sibling<NetworkView>()->observe(this); }
    void writeState(WireWriter& out) override;
    void readState(WireReader& in) override;

    NetworkGameState currentState = NetworkGameState::Freerun;
};

}  // namespace qm
