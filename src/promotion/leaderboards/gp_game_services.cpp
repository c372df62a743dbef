/*
 * Connects to the game services and passes scores and display requests on to them. init() asks for
 * the connection, and the answer arrives later in connectionAnswered(), which sets the flag that
 * submitScore() depends on. Displaying the leaderboards does not look at that flag.
 */
#include "promotion/leaderboards/gp_game_services.h"

#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/scene/singleton.h"

namespace qm {

Ref<GPGameServices> GPGameServices::Instance() {
    return findOrCreateSingleton<GPGameServices>();
}

void GPGameServices::init() {
    gameServices().connect(whileAlive([this](GameServices::ConnectionResult result) { connectionAnswered(result); }));
}

void GPGameServices::connectionAnswered(GameServices::ConnectionResult result) {
    if (result != GameServices::ConnectionResult::Success) {
        return logInfo("gpservice Connection failed with code: {}", enumName(result));
    }
    isInited = true;
    logInfo("Connected gpservice !");
    // A failed load shows a dialog but leaves isInited set, so scores are still submitted.
    gameServices().loadLeaderboards([](const GameServices::LoadResult& load) {
        if (!load.succeeded) gameServices().showDialog("gpservice Leader-Boards Loaded error ", load.message);
    });
}

void GPGameServices::submitScore(const std::string& level, int score) {
    if (isInited) gameServices().submitScore(level, score);
}

void GPGameServices::displayLeaderboards() {
    gameServices().showLeaderboards();
}

}  // namespace qm
