#pragma once

#include <functional>
#include <vector>

#include "multiplayer/network_player.h"

namespace qm {

/// The avatars in the level.
class NetworkPlayerList : public Component {
public:
    /// Also sends "OnPlayerRegistered" to its object and those below.
    void RegisterNetworkPlayer(Ref<NetworkPlayer> player);

    int NumPlayers() const { return static_cast<int>(players.size()); }
    /// In the order of registering, which differs from peer to peer.
    const std::vector<Ref<NetworkPlayer>>& GetNetworkPlayers() const { return players; }
    Ref<NetworkPlayer> GetNetworkPlayerByID(PlayerId ownerID) const;
    /// The best first. Equals keep the order of registering, which differs from peer to peer.
    std::vector<Ref<NetworkPlayer>> ranking(
        const std::function<int(const NetworkPlayer&)>& scoreOf = &NetworkPlayer::Score) const;

private:
    void onCreate() override;
    void onPlayerLeft(PlayerId leaver);

    std::vector<Ref<NetworkPlayer>> players;
};

}  // namespace qm
