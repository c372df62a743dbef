/*
 * Samples the ping once a second and compares its average over a sliding window with a limit drawn
 * from the other players' averages. The player's own average is written to their avatar on each
 * check. `RegisterPlayer()` has to come first, since the checks use the avatar and the list that
 * it sets.
 */
#include "multiplayer/connection/ping_checker.h"

#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "gui/localization/string_keys.h"
#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/multiplayer_game_config.h"
#include "multiplayer/multiplayer_gameflow_controller.h"
#include "multiplayer/network_player.h"
#include "multiplayer/network_utils.h"
#include "platform/widgets/localization.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

using Config = MultiplayerConfigData;

constexpr int MOST_DROPPED_AT_ONCE = 50;

}  // namespace

void PingChecker::RegisterPlayer(Ref<NetworkPlayer> newPlayer) {
    player = newPlayer;
    playerList = Object::findFirst<NetworkPlayerList>();
    // The setting is read again in every check, so turning it off later also stops the checks from
    // having any effect.
    if (Config::autokickForPing) invokeRepeating(&PingChecker::checkPingAndRemovePlayerIfNeeded, 1, 1);
}

void PingChecker::checkPingAndRemovePlayerIfNeeded() {
    if (!Config::autokickForPing) return;
    addPing(NetworkUtils::Ping());
    player->avgPing = getAvgPing();
    // Nobody is removed from a room of two or fewer.
    if (player->avgPing <= getPingLimit() || NetworkUtils::RoomPlayerCount() <= 2) return;

    // `std::exchange` returns the old value, so the first excess only notes the time and a later
    // one can lead to a kick. A room with a name set in the game config is exempt.
    if (!std::exchange(pingOverLimit, true)) {
        timePingExceededTheLimit = Time::real();
    } else if (Time::real() - timePingExceededTheLimit > Config::MinTimeToKick() &&
               MultiplayerGameConfig::RoomName.empty()) {
        kick();
    }
}

void PingChecker::addPing(float ping) {
    pings.push_back({ping, Time::real()});
    const auto span = [this] { return static_cast<float>(pings.back().time - pings.front().time); };
    // Drops the oldest samples until the rest fit into the window. A single sample spans 0
    // seconds, so the newest one stays and `front()` and `back()` remain valid.
    for (int dropped = 0; dropped < MOST_DROPPED_AT_ONCE && span() > Config::TimeCalculatingAvgPing(); ++dropped) {
        pings.pop_front();
    }
    totalTime = span();
}

float PingChecker::getAvgPing() const {
    if (pings.empty()) return NetworkUtils::Ping();
    float sum = 0;
    for (const PingRegistry& sample : pings) sum += sample.ping;
    return sum / static_cast<float>(pings.size());
}

// The player's own avatar is in the list but not in the sum, hence the division by one less. Two
// others at 80 and 120 give 200 / 2 = 100. Alone, there is nobody to compare with, and the result
// is `NO_LIMIT`.
float PingChecker::getAverageRoomPing() const {
    const int count = playerList->NumPlayers();
    if (count <= 1) return NO_LIMIT;
    float sum = 0;
    for (const Ref<NetworkPlayer>& other : playerList->GetNetworkPlayers()) {
        if (!other->isMine()) sum += other->avgPing;
    }
    return sum / static_cast<float>(count - 1);
}

// The fixed minimum keeps a fast room from being too strict. If the factor were 2 and the minimum
// 150, a room average of 60 would give 150, and one of 100 would give 200.
float PingChecker::getPingLimit() {
    limit = std::max(getAverageRoomPing() * Config::MinPingAvgFactor(), static_cast<float>(Config::MinPingToKick()));
    return limit;
}

void PingChecker::kick() {
    // Ends the repetition first, so that no further check can kick a second time.
    cancelInvoke();
    StaticHelpers::Log("KICK");
    MultiplayerPrefsAndReporting::kickedForPing(NetworkUtils::Ping(), NetworkUtils::CurrentRegion(), getAvgPing());
    if (const auto level = MultiplayerGameflowController::Instance()) {
        level->quitWithError(localize(StringKeys::PING_ERROR));
    }
}

}  // namespace qm
