/*
 * Shares out the spawn points and sends dogs back to them. A point is taken while its `Player` is
 * set; that is cleared when the owner leaves and before each new distribution. Only the peer that
 * owns the view beside the controller distributes, whereas falling out of the play area is handled
 * by the peer that owns the dog.
 */
#include "multiplayer/avatar/network_spawn_controller.h"

#include <algorithm>

#include "flow/game_state.h"
#include "multiplayer/avatar/network_player_list.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/realtime/realtime.h"

namespace qm {
namespace {

using Points = std::vector<Ref<NetworkSpawnPoint>>;

// The empty list is caught first, since there is no index to draw from it.
Ref<NetworkSpawnPoint> anyOf(const Points& points) {
    return points.empty() ? Ref<NetworkSpawnPoint>() : points[rng().range(0, static_cast<int>(points.size()))];
}

}  // namespace

int NetworkSpawnPoint::ID() const {
    return sibling<NetworkView>()->id();
}

void NetworkSpawnController::onCreate() {
    spawnPoints = Object::findAll<NetworkSpawnPoint>();
    networkPlayerList = Object::findFirst<NetworkPlayerList>();
    realtime().playerLeft.subscribe(this, [this](PlayerId leaver) {
        for (const Ref<NetworkSpawnPoint>& point : spawnPoints) {
            if (point->Player && point->Player->ownerId() == leaver) point->Player = {};
        }
    });
}

Ref<NetworkSpawnPoint> NetworkSpawnController::GetSpawnPointByID(int id) const {
    const auto found = std::ranges::find_if(spawnPoints, [&](const auto& point) { return point->ID() == id; });
    return found == spawnPoints.end() ? Ref<NetworkSpawnPoint>() : *found;
}

Ref<NetworkSpawnPoint> NetworkSpawnController::GetRandomSpawnPoint() const {
    Points free = spawnPoints;
    std::erase_if(free, [](const auto& point) { return static_cast<bool>(point->Player); });
    // When every point is taken, the draw is from all of them, so two dogs may share one.
    return anyOf(free.empty() ? spawnPoints : free);
}

void NetworkSpawnController::ResetPlayersToRandomSpawnPoints(bool teleport) {
    if (!sibling<NetworkView>()->isMine()) return;
    // All points are freed before the first is given out. Otherwise one that gets nobody this time
    // would still count as taken by its last holder.
    for (const Ref<NetworkSpawnPoint>& point : spawnPoints) point->Player = {};

    Points left = spawnPoints;
    for (const Ref<NetworkPlayer>& player : networkPlayerList->GetNetworkPlayers()) {
        // One that is left over keeps its point, but starts the round from nothing like the others.
        if (const Ref<NetworkSpawnPoint> point = anyOf(left)) {
            // Removed from the remaining points so that no two avatars get the same one. With 2
            // points and 3 avatars, the third finds `left` empty and keeps the ID it had.
            std::erase(left, point);
            player->setSpawnPointID(point->ID());
            point->Player = player;
        }
        // Reads the ID back from the player, so it must follow the assignment above to use the new
        // point.
        if (teleport) player->ResetPlayerToSpawnPoint(player->SpawnPointID(), true);
    }
}

void NetworkSafetyCollider::onTriggerExit(Collider& other) {
    const Ref<NetworkPlayer> player = other.sibling<NetworkPlayer>();
    // Other players' avatars can leave the trigger on this peer too; each is left to its owner.
    if (GameState::MultiplayerMode() && player && player->isMine()) {
        player->ResetPlayerToSpawnPoint(player->SpawnPointID(), false);
    }
}

}  // namespace qm
