#pragma once

#include <string>

#include "platform/prefs/prefs.h"

namespace qm {

/// The state of the connection, as menus and reports need it.
class NetworkUtils {
public:
    static std::string Nickname() { return prefs().getString("PlayerNickname", "Player"); }

    // TODO(multiplayer): ask the networking client.
    static std::string CurrentRegion() { return {}; }
    /// Connected and ready.
    static bool IsConnected() { return false; }
    /// The round-trip time in milliseconds.
    static float Ping() { return 0; }
    /// -1 outside a room.
    static int RoomPlayerCount() { return -1; }
    /// The average ping of the player's own avatar; -1 without one.
    static float OwnAveragePing() { return -1; }
};

}  // namespace qm
