/*
 * Gathers connection facts from the preferences, the realtime client and the player's own avatar.
 * Nothing is cached, so two calls in a row may differ.
 */
#include "multiplayer/network_utils.h"

#include "multiplayer/network_player.h"
#include "platform/prefs/prefs.h"
#include "platform/realtime/realtime.h"

namespace qm {

std::string NetworkUtils::Nickname() {
    return prefs().getString(NICKNAME_KEY, DEFAULT_NICKNAME);
}

std::string NetworkUtils::CurrentRegion() {
    return std::string(enumName(realtime().region()));
}

bool NetworkUtils::IsConnected() {
    return realtime().connectedAndReady();
}

float NetworkUtils::Ping() {
    return static_cast<float>(realtime().roundTripTime());
}

int NetworkUtils::RoomPlayerCount() {
    const RoomInfo* room = realtime().room();
    return room ? static_cast<int>(room->players.size()) : -1;
}

float NetworkUtils::OwnAveragePing() {
    const Ref<NetworkPlayer> player = NetworkPlayer::MyInstance();
    // The avatar registers itself when it starts, so -1 also covers the moments before that.
    return player ? player->avgPing : -1;
}

}  // namespace qm
