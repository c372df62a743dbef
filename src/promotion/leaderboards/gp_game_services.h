#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/services/game_services.h"

namespace qm {

/// The connection to the platform's game services, kept across scenes.
class GPGameServices : public Component {
public:
    static Ref<GPGameServices> Instance();

    void init();
    /// `level` is the id of a leaderboard. Without a connection the score is dropped.
    void submitScore(const std::string& level, int score);
    void displayLeaderboards();

    bool isInited = false;

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void connectionAnswered(GameServices::ConnectionResult result);
};

}  // namespace qm
