#pragma once

#include "multiplayer/round/network_game_state.h"

namespace qm {

class NetworkReset;
class NetworkTimer;
class PlayerLock;

/// What each peer does on entering a state: starts the timer, resets the level, and locks or frees the dog.
class NetworkGameStateHandler : public Component, public GameStateListener {
public:
    static constexpr float COUNTDOWN_TIME = 3;
    static constexpr float SUMMARY_TIME = 5;
    /// Taken from the settings as each level loads.
    static inline float ROUND_TIME = 60;

    static bool CheckTransition(const NetworkGameStateTransition& transition, NetworkGameState previousState,
                                NetworkGameState currentState) {
        return transition.PreviousState == previousState && transition.CurrentState == currentState;
    }

private:
    void onCreate() override;
    void OnGameStateChanged(const NetworkGameStateTransition& transition) override;

    Ref<NetworkTimer> timer;
    Ref<NetworkReset> reset;
    Ref<PlayerLock> playerLock;
};

/// Puts the dogs, and then the level, back to their start.
class NetworkReset : public Component {
public:
    void ResetAll();
    void resetPlayer();
};

/// Notes when the player was last set free. Nobody is removed for idling: the rule has yet to be settled.
class NetworkIdleKick : public Component, public GameStateListener {
public:
    double lastActivityTime = 0;

private:
    void onCreate() override;
    void OnGameStateChanged(const NetworkGameStateTransition& transition) override;
};

}  // namespace qm
