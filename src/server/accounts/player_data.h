#pragma once

#include <functional>

#include "server/accounts/arguments.h"
#include "server/accounts/database.h"

namespace qm {

/// What one player keeps with the server, for the length of one transaction. Every statement here is bound to that
/// player. The operations give the reply's "data", as JSON text.
class PlayerData {
public:
    /// `hasRoomForReply`, when given, tells whether a reply of so many bytes could go out now.
    PlayerData(Database& database, std::int64_t player, const Arguments& arguments,
               std::function<bool(std::size_t)> hasRoomForReply = {})
        : database(database), player(player), arguments(arguments), hasRoomForReply(std::move(hasRoomForReply)) {}

    std::string updatePlayerName();
    std::string registerPushToken();
    std::string createEntity();
    std::string updateEntity();
    std::string readEntities();
    std::string readStatistics();
    std::string incrementStatistics();
    std::string readAttributes();
    std::string updateAttributes();

private:
    std::string entityType() const { return arguments.text("entityType", 64); }
    std::string statistics();
    std::string attributes();

    Database& database;
    std::int64_t player;
    const Arguments& arguments;
    std::function<bool(std::size_t)> hasRoomForReply;
};

}  // namespace qm
