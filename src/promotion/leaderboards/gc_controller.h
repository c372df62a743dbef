#pragma once

#include <string>

#include "platform/scene/singleton.h"
#include "promotion/leaderboards/gp_game_services.h"

namespace qm {

/// Submits scores to the game services of whichever platform this is. Kept across scenes.
class GCController : public Component {
public:
    static Ref<GCController> Instance() { return findOrCreateSingleton<GCController>(); }

    void reportScore(const std::string& leaderboardID, int score) {
        GPGameServices::Instance()->submitScore(leaderboardID, score);
    }

private:
    void onCreate() override { object().keepAcrossScenes(); }
};

/// Marks where a platform's game services would be started; this one's start with the splash screen.
class GCInitializer : public Component {};

}  // namespace qm
