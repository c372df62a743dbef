#pragma once

#include <string>

#include "platform/scene/singleton.h"

namespace qm {

/// Submits scores to the platform's game services.
class GCController : public Component {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    static Ref<GCController> Instance() { return findOrCreateSingleton<GCController>(); }

    void reportScore(const std::string& leaderboardID, int score) {}
};

}  // namespace qm
