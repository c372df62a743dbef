#pragma once

#include <deque>

#include "platform/scene/component.h"

namespace qm {

class NetworkPlayer;
class NetworkPlayerList;

/// Takes the player out of a quick-play room when their connection is much slower than the others'. Pings are in
/// milliseconds.
class PingChecker : public Component {
public:
    struct PingRegistry {
        float ping = 0;
        double time = 0;
    };

    /// Starts the checks, given the player's own avatar.
    void RegisterPlayer(Ref<NetworkPlayer> newPlayer);
    void checkPingAndRemovePlayerIfNeeded();

    void addPing(float ping);
    float getAvgPing() const;
    float getPingLimit();
    /// Of the other players.
    float getAverageRoomPing() const;
    void kick();

private:
    static constexpr float NO_LIMIT = 9999;

    Ref<NetworkPlayer> player;
    Ref<NetworkPlayerList> playerList;
    std::deque<PingRegistry> pings;
    float totalTime = 0;
    double timePingExceededTheLimit = 0;
    bool pingOverLimit = false;  // has been, at some time in this level
    float limit = NO_LIMIT;
};

}  // namespace qm
