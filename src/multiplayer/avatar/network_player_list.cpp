/*
 * Keeps the room's avatars in one vector, in the order of registering. Registering appends to it,
 * the realtime events for a leaving player and a lost connection remove from it, and the look-ups
 * and the ranking only read it.
 */
#include "multiplayer/avatar/network_player_list.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/realtime/realtime.h"

namespace qm {

void NetworkPlayerList::onCreate() {
    realtime().playerLeft.subscribe(this, &NetworkPlayerList::onPlayerLeft);
    // After a disconnect only the player's own avatar stays. The empty test comes first because
    // `isMine()` can't be asked of an avatar that is already gone.
    realtime().disconnected.subscribe(
        this, [this] { std::erase_if(players, [](const auto& player) { return !player || !player->isMine(); }); });
}

void NetworkPlayerList::RegisterNetworkPlayer(Ref<NetworkPlayer> player) {
    // Listed before the message goes out, so that a receiver which counts or searches the players
    // already finds the new one.
    players.push_back(player);
    object().sendMessageDown("OnPlayerRegistered", Ref<Component>(player));
}

void NetworkPlayerList::onPlayerLeft(PlayerId leaver) {
    const Ref<NetworkPlayer> player = GetNetworkPlayerByID(leaver);
    if (!player) return;
    logWarning("Player: {} left.", player->Nickname());
    std::erase_if(players, [&](const Ref<NetworkPlayer>& listed) { return listed->ownerId() == leaver; });
}

Ref<NetworkPlayer> NetworkPlayerList::GetNetworkPlayerByID(PlayerId ownerID) const {
    const auto found = std::ranges::find_if(players, [&](const auto& player) { return player->ownerId() == ownerID; });
    return found == players.end() ? Ref<NetworkPlayer>() : *found;
}

// Sorts a copy, so the list itself keeps its order. Scores of 3, 5 and 3 for A, B and C give B, A,
// C.
std::vector<Ref<NetworkPlayer>> NetworkPlayerList::ranking(
    const std::function<int(const NetworkPlayer&)>& scoreOf) const {
    std::vector<Ref<NetworkPlayer>> ranked = players;
    // Equal scores keep the order in which the avatars registered.
    std::ranges::stable_sort(ranked, std::greater(),
                             [&](const Ref<NetworkPlayer>& player) { return scoreOf(*player); });
    return ranked;
}

}  // namespace qm
