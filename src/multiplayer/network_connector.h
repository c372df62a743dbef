#pragma once

#include "platform/realtime/wire/room_types.h"
#include "platform/scene/component.h"

namespace qm {

/// Keeps the game connected to the rooms while the player is in multiplayer. It lasts for the whole run.
class NetworkConnector : public Component {
public:
    /// Never empty.
    static Ref<NetworkConnector> Instance();

    /// While there is a connection, or one is on its way, the region only applies to the next.
    void Connect(RegionCode code = RegionCode::none);
    void Disconnect();
    /// Connects again after a delay, unless the game asked to disconnect.
    void TryReconnect();

    bool AutoReconnect() const { return autoReconnect; }
    void setAutoReconnect(bool on);

private:
    void onCreate() override;
    void onDestroy() override;

    void reconnectAfter(const std::string& trouble);
    Routine ReconnectIn();

    static inline Ref<NetworkConnector> instance;
    bool autoReconnect = true;
    bool disconnected = false;  // at the game's own request
    double reconectStartTime = 0;
    RoutineId reconnectWait{};
};

}  // namespace qm
