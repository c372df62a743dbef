#pragma once

#include "multiplayer/round/network_game_state.h"

namespace qm {

class NetworkPlayerList;

/// Decides, on the master client alone, when the state changes.
class NetworkGameStateController : public Component {
public:
    static constexpr int MIN_ROUND_PLAYERS = 2;

    static void describe(Type<NetworkGameStateController>& type);

private:
    void onCreate() override;

    void OnPlayerRegistered();
    void onPlayerLeft();
    void OnNetworkTimerComplete();

    /// Only on the master client, and only from that state.
    bool change(NetworkGameState from, NetworkGameState to);
    bool hasEnoughPlayers() const;

    Ref<NetworkGameStateMachine> gameStateMachine;
    Ref<NetworkPlayerList> playerList;
};

}  // namespace qm
