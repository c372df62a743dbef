#pragma once

#include "platform/scene/component.h"

namespace qm {

/// A player's dog in a room.
class NetworkPlayer : public Component {
public:
    // TODO(multiplayer): only what the level calls is declared, and does nothing yet.
    static Ref<NetworkPlayer> MyInstance() { return {}; }

    int ownerId() const { return 0; }
    void setScore(int points) {}
};

}  // namespace qm
