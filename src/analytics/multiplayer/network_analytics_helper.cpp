/*
 * Listens to the realtime client's room events and translates them into calls on the recorder,
 * adding region, ping, nickname and elapsed time. Game code announces an attempt through TryRandom
 * or TryLoadLevel, which remember the level and start the timer; the client's events then report
 * the outcome. LevelLoaded and LeaveLevel frame the visit itself. Whether a result belongs to
 * quick play or a custom game, and to a creator or a joiner, is worked out from the shared game
 * choice and randomNoRoom.
 */
#include "analytics/multiplayer/network_analytics_helper.h"

#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "flow/levels/levels.h"
#include "multiplayer/multiplayer_game_config.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/rooms/network_property.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"

namespace qm {

namespace {

using Choice = MultiplayerGameConfig;
using Recorder = MultiplayerPrefsAndReporting;

// These are function pointers and not stored values, so each use with parentheses asks for the
// current state.
constexpr auto connected = NetworkUtils::IsConnected;
constexpr auto region = NetworkUtils::CurrentRegion;
constexpr auto ping = NetworkUtils::Ping;

// An empty room name is the mark of quick play. The name must stay unchanged until the result
// arrives, or it is reported as the wrong kind of game.
bool isQuickPlay() {
    return Choice::RoomName.empty();
}

}  // namespace

Ref<NetworkAnalyticsHelper> NetworkAnalyticsHelper::Instance() {
    if (instance) return instance;
    instance = Object::findFirst<NetworkAnalyticsHelper>();
    // Reached only when no helper is remembered and none is found in the scene.
    if (!instance) instance = Object::create("NetworkAnalyticsHelper")->add<NetworkAnalyticsHelper>();
    instance->object().keepAcrossScenes();
    return instance;
}

void NetworkAnalyticsHelper::TryRandom(const LevelParams& backupLevel) {
    level = backupLevel;
    // Cleared for each new search, so that a room created after an earlier failed search does not
    // make this one look like a creation.
    randomNoRoom = false;
    StartTimer();
}

void NetworkAnalyticsHelper::TryLoadLevel(const LevelParams& levelToLoad) {
    level = levelToLoad;
    StartTimer();
}

void NetworkAnalyticsHelper::LevelLoaded() {
    hasSomeoneJoinedCustom = false;
    // Reads the time before StartTimer() runs at the end, so the report gets the wait for the
    // level. From then on the timer measures the visit.
    Recorder::multiplayerLevelLoaded(region(), ping(), GetTime(), level, isQuickPlay(), createdRoom(), Choice::Private,
                                     Choice::TimeChallenge, NetworkUtils::RoomPlayerCount());
    tryReportFirstPlayer();
    StartTimer();
}

void NetworkAnalyticsHelper::LeaveLevel() {
    Recorder::multiplayerLevelExit(region(), NetworkUtils::OwnAveragePing(), GetTime(), level, isQuickPlay(),
                                   createdRoom(), Choice::Private, Choice::TimeChallenge, hasSomeoneJoinedCustom,
                                   NetworkUtils::RoomPlayerCount());
}

void NetworkAnalyticsHelper::KickedForIdle() {
    Recorder::kickedForIdle(ping(), region(), NetworkUtils::OwnAveragePing(), GetTime());
}

void NetworkAnalyticsHelper::tryReportFirstPlayer() {
    // The flag limits the report to one per visit, and the count includes the player: 1 means
    // alone, 2 is the first company.
    if (hasSomeoneJoinedCustom || NetworkUtils::RoomPlayerCount() < 2) return;
    Recorder::firstPersonJoinedRoomCreatedByMe(region(), NetworkUtils::OwnAveragePing(), GetTime(), level,
                                               isQuickPlay(), Choice::Private, Choice::TimeChallenge);
    hasSomeoneJoinedCustom = true;
}

// A creator enters the room as well, so this one event covers four outcomes: custom or quick play,
// created or joined. A level string that is not found falls back to a default LevelParams.
void NetworkAnalyticsHelper::onJoinedRoom(const std::string& levelString) {
    level = Levels::Instance()->getLevelByString(levelString).value_or(LevelParams());
    const std::string name = NetworkUtils::Nickname();
    if (!isQuickPlay() && createdRoom()) {
        Recorder::createCustomGame_success(connected(), region(), ping(), name, Choice::RoomName, GetTime(), level);
    } else if (!isQuickPlay()) {
        Recorder::joinCustomGame_success(connected(), region(), ping(), name, Choice::RoomName, GetTime());
    } else if (createdRoom()) {
        Recorder::quickPlayClicked_OnCreateRoomSuccess(connected(), region(), ping(), name, GetTime(), level,
                                                       Choice::TimeChallenge);
    } else {
        Recorder::quickPlayClicked_OnJoinRoomSuccess(connected(), region(), ping(), name, GetTime(),
                                                     NetworkUtils::RoomPlayerCount(), level);
    }
}

void NetworkAnalyticsHelper::onCreateRoomFailed(int code, const std::string& message) {
    if (isQuickPlay()) {
        Recorder::quickPlayClicked_OnCreateRoomFailed(connected(), region(), ping(), NetworkUtils::Nickname(),
                                                      GetTime(), level, Choice::TimeChallenge, message, code);
    } else {
        Recorder::createCustomGame_error(connected(), region(), ping(), NetworkUtils::Nickname(), Choice::RoomName,
                                         GetTime(), message, code);
    }
}

void NetworkAnalyticsHelper::onJoinRoomFailed(int code, const std::string& message) {
    Recorder::joinCustomGame_error(connected(), region(), ping(), NetworkUtils::Nickname(), Choice::RoomName, GetTime(),
                                   message, code);
}

void NetworkAnalyticsHelper::onRandomJoinFailed(int code, const std::string& message) {
    // Set before the room is created, because createdRoom() needs it once the joined event
    // arrives.
    randomNoRoom = true;
    Recorder::quickPlayClicked_OnJoinRoomFailed(connected(), region(), ping(), NetworkUtils::Nickname(), GetTime(),
                                                message, code);
    Recorder::quickPlayClicked_tryToCreateRoom(connected(), region(), ping(), NetworkUtils::Nickname(), GetTime(),
                                               level, Choice::TimeChallenge);
}

void NetworkAnalyticsHelper::onCreate() {
    // A second helper destroys itself before it subscribes; otherwise each event would be recorded
    // twice.
    if (instance && instance.get() != this) return object().destroy();
    instance = this;
    object().keepAcrossScenes();

    Realtime& client = realtime();
    client.joinedRoom.subscribe(this, [this] { onJoinedRoom(NetworkProperty::roomLevelString()); });
    client.createRoomFailed.subscribe(this, &NetworkAnalyticsHelper::onCreateRoomFailed);
    client.joinRoomFailed.subscribe(this, &NetworkAnalyticsHelper::onJoinRoomFailed);
    client.randomJoinFailed.subscribe(this, &NetworkAnalyticsHelper::onRandomJoinFailed);
    client.playerEntered.subscribe(this, [this](PlayerId) { onPlayerEntered(); });
}

// Quick play makes a room only after a failed random join, so the flag decides there. Custom games
// go by the player's own choice.
bool NetworkAnalyticsHelper::createdRoom() const {
    return isQuickPlay() ? randomNoRoom : Choice::Create;
}

}  // namespace qm
