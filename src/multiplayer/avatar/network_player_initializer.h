#pragma once

#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

class NetworkSpawnController;
class Node;
class StuffInitializer;

/// Puts the player's own dog into the room. It lies beside the `PingChecker`.
class NetworkPlayerInitializer : public Component {
public:
    static void describe(Type<NetworkPlayerInitializer>& type);

private:
    void onCreate() override;
    void onStart() override;

    /// Nothing unless it is the prefab of a dog in the catalogue.
    Node avatarOf(const std::string& dogPrefab) const;
    void takeControl() const;

    Prefab avatarPrefab;  // turns the prefab in its parameter `dog` into an avatar
    Ref<Object> Controllers;
    Ref<StuffInitializer> stuffInitializer;
    Ref<NetworkSpawnController> spawnController;
    Ref<Object> playerInstance;
};

/// Makes an avatar the dog that its owner chose, with its accessories, on every peer.
class NetworkCharacterInitializer : public Component {
private:
    void onCreate() override;
};

}  // namespace qm
