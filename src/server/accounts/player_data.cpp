/*
 * Runs one player's requests as SQL statements and writes their replies as JSON text. Entities are
 * rows with a version that rises with each update, while statistics and attributes are each one
 * JSON record in the player's row, read, changed and written back whole. Limits are enforced by
 * throwing a refusal. The caller's transaction must be rolled back then, since an update may
 * already have run.
 */
#include "server/accounts/player_data.h"

#include <nlohmann/json.hpp>

#include "platform/cloud/wire/secrets.h"
#include "server/accounts/refusal.h"

namespace qm {
namespace {

using namespace cloudwire;

// Counts a player's entities of all types together.
constexpr int MAX_ENTITIES = 32;
constexpr std::size_t MAX_RECORD_BYTES = 32 * 1024;  // for all statistics, and for all attributes
constexpr double LARGEST_STATISTIC = 1e15;           // whole numbers up to it are exact in a double

// The id and version are put in as they are, so they must need no escaping. Callers pass a
// generated id, or one that has just matched a stored row; the type comes from the request and is
// therefore written as JSON.
std::string entityMembers(const std::string& id, const std::string& type, const std::string& version) {
    return fmt::format(R"("entityId":"{}","entityType":{},"version":{})", id, writeJson(type), version);
}

std::string withinQuota(const Json& record) {
    std::string text = writeJson(record);
    // Measures the JSON text in bytes, names and punctuation included; exactly 32768 still passes.
    // Callers use it while building the statement's parameters, so a refusal comes before the
    // write.
    if (text.size() > MAX_RECORD_BYTES) throw Refusal::overQuota();
    return text;
}

Json sum(const Json& total, const Json& increment) {
    if (!increment.is_number()) throw Refusal::malformed("A statistic must be a number");
    // A total that is missing or not a number counts as 0. The clamp also keeps the cast below
    // within the range of a 64-bit integer: 1e15 plus 5 stays 1e15. Whole results are stored as
    // integers, so 2.5 plus 0.5 gives 3, while 1.25 stays as it is.
    const double value = std::clamp((total.is_number() ? total.get<double>() : 0) + increment.get<double>(),
                                    -LARGEST_STATISTIC, LARGEST_STATISTIC);
    return value == std::trunc(value) ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

}  // namespace

std::string PlayerData::updatePlayerName() {
    database.run("UPDATE players SET name = ? WHERE id = ?", {arguments.text("name", 254), player});
    return "{}";
}

std::string PlayerData::registerPushToken() {
    const std::string platform = arguments.text("platform", 16);
    if (platform != "Android" && platform != "iOS") throw Refusal::malformed("Unknown 'platform'");
    // A player has one token for each platform, and a newer one takes its place.
    database.run(
        "INSERT INTO push_tokens (player, platform, token) VALUES (?, ?, ?) ON CONFLICT (player, platform) "
        "DO UPDATE SET token = excluded.token",
        {player, platform, arguments.text("token", 4096)});
    return "{}";
}

std::string PlayerData::createEntity() {
    const auto count = database.run("SELECT count(*) FROM entities WHERE player = ?", {player});
    if (std::stoi(count[0][0]) >= MAX_ENTITIES) throw Refusal::overQuota();
    const std::string id = randomToken();
    // The position is one above the player's highest, starting at 1, and keeps entities in the
    // order of their creation when they are read. The parameters are numbered because the player
    // is used twice.
    database.run(
        "INSERT INTO entities (id, player, type, version, data, position) "
        "VALUES (?1, ?2, ?3, 1, ?4, (SELECT coalesce(max(position), 0) + 1 FROM entities WHERE player = ?2))",
        {id, player, entityType(), writeJson(arguments.object("data"))});
    return '{' + entityMembers(id, entityType(), "1") + '}';
}

std::string PlayerData::updateEntity() {
    const std::string id = arguments.text("entityId", 64);
    const std::int64_t expected = arguments.integer("version");
    const auto rows = database.run(
        "UPDATE entities SET data = ?, version = version + 1 WHERE id = ? AND player = ? AND type = ? RETURNING "
        "version",
        {writeJson(arguments.object("data")), id, player, entityType()});
    // An entity of another player or of another type is reported in the same way as one that does
    // not exist.
    if (rows.empty()) throw Refusal(status::NOT_FOUND, reason::NO_SUCH_ENTITY, "There is no such entity");
    // The row has already been raised by one, hence the subtraction: if 4 was stored, 5 comes
    // back, and only an expected 4 passes. An expected -1 overwrites whatever is there. The
    // refusal has to leave the transaction, which undoes the write.
    if (expected != -1 && expected != std::stoll(rows[0][0]) - 1) {
        throw Refusal(status::CONFLICT, reason::STALE_VERSION, "The entity has changed");
    }
    return '{' + entityMembers(id, entityType(), rows[0][0]) + '}';
}

std::string PlayerData::readEntities() {
    const std::string type = entityType();
    // A reply that could not go out is not made: it would take the database from the others for nothing.
    const auto size = database.run(
        {"SELECT coalesce(sum(length(CAST(data AS BLOB)) + 100), 0) FROM entities WHERE player = ? AND type = ?",
         "SELECT coalesce(sum(octet_length(data) + 100), 0) FROM entities WHERE player = ? AND type = ?"},
        {player, type});
    if (hasRoomForReply && !hasRoomForReply(std::stoull(size.at(0)[0]))) {
        throw Refusal(status::TOO_MANY, reason::TOO_MANY_ATTEMPTS, "The server is busy");
    }
    std::vector<std::string> entities;
    for (const Database::Row& row :
         database.run("SELECT id, version, data FROM entities WHERE player = ? AND type = ? ORDER BY position",
                      {player, type})) {
        // The data is already JSON text, as it was written on storing, and goes into the reply
        // without being parsed.
        entities.push_back(fmt::format(R"({{{},"data":{}}})", entityMembers(row[0], type, row[1]), row[2]));
    }
    return fmt::format(R"({{"entities":[{}]}})", fmt::join(entities, ","));
}

std::string PlayerData::readStatistics() {
    return fmt::format(R"({{"statistics":{}}})", statistics());
}

std::string PlayerData::incrementStatistics() {
    Json totals = parseJson(statistics());
    // Statistics that the request does not name keep their totals. One increment that is not a
    // number refuses the whole request, as nothing is written until the loop is done.
    for (const auto& [name, increment] : arguments.object("statistics").items()) {
        totals[name] = sum(memberOf(totals, name), increment);
    }
    database.run("UPDATE players SET statistics = ? WHERE id = ?", {withinQuota(totals), player});
    return readStatistics();
}

std::string PlayerData::readAttributes() {
    return fmt::format(R"({{"attributes":{}}})", attributes());
}

std::string PlayerData::updateAttributes() {
    // Without the flag, the given attributes are laid over the stored ones and the quota applies
    // to the merged record, so even a small update can be refused.
    Json all = arguments.flag("wipeExisting") ? Json::object() : parseJson(attributes());
    for (const auto& [name, value] : arguments.object("attributes").items()) all[name] = textOf(value);
    database.run("UPDATE players SET attributes = ? WHERE id = ?", {withinQuota(all), player});
    return "{}";
}

std::string PlayerData::statistics() {
    // Throws if the player has no row, so callers get a record or an exception.
    return database.run("SELECT statistics FROM players WHERE id = ?", {player}).at(0)[0];
}

std::string PlayerData::attributes() {
    return database.run("SELECT attributes FROM players WHERE id = ?", {player}).at(0)[0];
}

}  // namespace qm
