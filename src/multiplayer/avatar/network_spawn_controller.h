#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace qm {

class NetworkPlayer;
class NetworkPlayerList;

/// A place where a dog starts. It needs a `NetworkView` beside it.
class NetworkSpawnPoint : public Component {
public:
    /// The same on every peer.
    int ID() const;

    Ref<NetworkPlayer> Player;
};

/// Hands out the level's spawn points.
class NetworkSpawnController : public Component {
public:
    Ref<NetworkSpawnPoint> GetSpawnPointByID(int id) const;
    /// A free one while there is one. Empty when the level has none at all.
    Ref<NetworkSpawnPoint> GetRandomSpawnPoint() const;
    /// On the master client: gives every avatar a point of its own. `teleport` also moves it there, with no score.
    void ResetPlayersToRandomSpawnPoints(bool teleport);

private:
    void onCreate() override;

    std::vector<Ref<NetworkSpawnPoint>> spawnPoints;
    Ref<NetworkPlayerList> networkPlayerList;
};

/// On a trigger around the play area: sends the player's dog back to its spawn point when it leaves.
class NetworkSafetyCollider : public Component {
private:
    void onTriggerExit(Collider& other) override;
};

}  // namespace qm
