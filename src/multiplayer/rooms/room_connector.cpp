/*
 * Turns a wish for a random or a named room into requests to the realtime client, whose answers
 * come back as events. A random join searches the SQL lobby with a filter; if it fails,
 * `createFallbackRoom` opens a room from the level and tier kept by `ConnectToRandom`. The room
 * properties, the lobby list and the filter use the same four keys and have to change together.
 */
#include "multiplayer/rooms/room_connector.h"

#include <fmt/format.h>

#include "flow/levels/levels.h"
#include "multiplayer/rooms/network_property.h"
#include "platform/core/log.h"
#include "platform/realtime/realtime.h"
#include "platform/widgets/text/utf8.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

using Key = NetworkProperty;

// A private room is still created as visible. What keeps random players out is its `PRIVATE`
// property, since `ConnectToRandom` filters for 0.
void createRoom(const std::string& name, const LevelParams& level, bool isTimeChallenge, int tier, bool isPrivate) {
    const RoomOptions options{
        .maxPlayers = Levels::Instance()->getLevelData(level).multiplayerParams.maxRoomSize,
        .visible = true,
        .properties = RoomConnector::GetLevelProperties(level, isTimeChallenge, tier, isPrivate),
        .lobbyProperties = RoomConnector::GetLobbyProperties(),
    };
    realtime().createRoom(name, options, RoomConnector::SQL_LOBBY_NAME);
}

}  // namespace

RoomProperties RoomConnector::GetLevelProperties(const LevelParams& level, bool isTimeChallenge, int tier,
                                                 bool isPrivate) {
    return {{Key::LEVEL, level.makeString()},
            {Key::TIME_CHALLENGE, isTimeChallenge ? 1 : 0},
            {Key::TIER, tier},
            {Key::PRIVATE, isPrivate ? 1 : 0}};
}

// Names the properties that the lobby gets to see, so each key that `GetLevelFilter` tests has to
// be listed here.
std::vector<std::string> RoomConnector::GetLobbyProperties() {
    return {Key::LEVEL, Key::TIME_CHALLENGE, Key::TIER, Key::PRIVATE};
}

// For levels A and B, a time challenge, tier 2 and not private, the result reads `(LEVEL = "A" OR
// LEVEL = "B") AND TIME_CHALLENGE = 1 AND TIER = 2 AND PRIVATE = 0`, with each key's own string in
// place of its name. The list needs at least one level, or the brackets stay empty.
std::string RoomConnector::GetLevelFilter(const std::vector<LevelParams>& availableLevels, bool isTimeChallenge,
                                          int tier, bool isPrivate) {
    std::vector<std::string> terms;
    terms.reserve(availableLevels.size());
    for (const LevelParams& level : availableLevels) {
        terms.push_back(fmt::format("{} = \"{}\"", Key::LEVEL, level.makeString()));
    }
    // `{:d}` prints a bool as 1 or 0, the form in which `GetLevelProperties` stores it; a plain
    // `{}` would print `true` or `false`.
    std::string filter = fmt::format("({}) AND {} = {:d} AND {} = {} AND {} = {:d}", fmt::join(terms, " OR "),
                                     Key::TIME_CHALLENGE, isTimeChallenge, Key::TIER, tier, Key::PRIVATE, isPrivate);
    logWarning("FILTER: {}", filter);
    return filter;
}

void RoomConnector::onCreate() {
    Realtime& client = realtime();
    client.randomJoinFailed.subscribe(this, [this](int, const std::string&) { createFallbackRoom(); });
    client.joinedRoom.subscribe(this, [] { StaticHelpers::Log("Joined room."); });
    client.createRoomFailed.subscribe(this, [](auto...) { StaticHelpers::Log("Failed to create a room."); });
    client.joinRoomFailed.subscribe(this, [](auto...) { StaticHelpers::Log("Failed to join a room."); });
}

void RoomConnector::ConnectToRandom(const std::vector<LevelParams>& availableLevels,
                                    const LevelParams& backupRandomedLevel, int tier) {
    StaticHelpers::Log("Connecting to a random room...");
    // Kept for `createFallbackRoom`, which runs from the failure event and gets no level or tier
    // from it.
    this->backupRandomedLevel = backupRandomedLevel;
    this->tier = tier;
    realtime().joinRandomRoom(SQL_LOBBY_NAME, GetLevelFilter(availableLevels, true, tier, false));
}

void RoomConnector::createFallbackRoom() {
    StaticHelpers::Log("Creating a random room...");
    createRoom("", backupRandomedLevel, true, tier, false);
}

void RoomConnector::CreateCustom(const LevelParams& level, bool isTimeChallenge, bool isPrivate,
                                 const std::string& roomName, int tier) {
    StaticHelpers::Log("Creating custom room...");
    // Lower-cased here and in `JoinCustom`, so that a name typed in another case still finds the
    // room.
    createRoom(lowerCaseUtf8(roomName), level, isTimeChallenge, tier, isPrivate);
}

void RoomConnector::JoinCustom(const std::string& roomName) {
    StaticHelpers::Log("Joining custom room...");
    realtime().joinRoom(lowerCaseUtf8(roomName));
}

}  // namespace qm
