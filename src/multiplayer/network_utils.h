#pragma once

#include <string>

namespace qm {

/// The state of the connection, as menus and reports need it.
class NetworkUtils {
public:
    static constexpr const char* NICKNAME_KEY = "PlayerNickname";
    static constexpr const char* DEFAULT_NICKNAME = "Player";
    static constexpr const char* NO_CONNECTION_ERROR = "There is no connection with the servers.";

    static std::string Nickname();
    static std::string CurrentRegion();
    /// Connected and ready.
    static bool IsConnected();
    /// The round-trip time in milliseconds.
    static float Ping();
    /// -1 outside a room.
    static int RoomPlayerCount();
    /// The average ping of the player's own avatar; -1 without one.
    static float OwnAveragePing();

    /// Does not clamp.
    static double Lerp(double x, double y, float t) { return x + (y - x) * t; }

    /// Makes a report that starts, as those of the menus do, with the connection, region, ping and nickname.
    template <class Report, class... Details>
    static void reportWithConnection(Report report, const Details&... details) {
        report(IsConnected(), CurrentRegion(), Ping(), Nickname(), details...);
    }
};

}  // namespace qm
