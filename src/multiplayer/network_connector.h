#pragma once

#include "platform/scene/singleton.h"

namespace qm {

/// Opens and closes the connection to the rooms.
class NetworkConnector : public Component {
public:
    // TODO(multiplayer): only what the menus call is declared, and does nothing yet.
    static Ref<NetworkConnector> Instance() { return findOrCreateSingleton<NetworkConnector>(); }

    /// To the best region.
    void Connect() {}
    void Disconnect() {}
};

}  // namespace qm
