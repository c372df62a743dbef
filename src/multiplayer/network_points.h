#pragma once

#include "flow/scoring/points_on_collision.h"

namespace qm {

// TODO(multiplayer): only what the attack calls is declared.

/// The networked twin of `Points`.
class NetworkPoints : public Points {
public:
    void setLastPlayerID(int ownerId) {}
};

/// The networked twin of `PointsOnCollision`.
class NetworkPointsOnCollision : public PointsOnCollision {
public:
    void setLastPlayerID(int ownerId) {}
};

}  // namespace qm
