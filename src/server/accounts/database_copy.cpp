/*
 * Copies accounts from one database to another in batches of players, then reads both sides again
 * and compares them. `copyDatabase` reads each batch in one transaction on the source and writes
 * it in another on the target, and the last player's id says where the next batch starts. The rows
 * of `trusted_peers` carry no player id, so `copyTrustedPeers` pages through them by their own
 * key. A failure midway leaves the batches already committed in the target, and another try is
 * then refused because the target is not empty.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "server/accounts/database.h"

namespace qm {
namespace {

// Keeps memory and transactions small. It limits players, or trusted peers, per batch; the other
// tables bring however many rows those players have.
constexpr std::int64_t PLAYERS_AT_ONCE = 500;

/// Everything that a batch of players keeps, each table in an order that both engines give alike. An empty text stands
/// for NULL, which no column that may be NULL ever holds as a value.
struct Batch {
    // Each row holds its columns in the order of the SELECT in `readBatch`, and `writeBatch` picks
    // them by index, so the two have to change together.
    std::vector<Database::Row> players, sessions, entities, pushTokens, passwordResets;

    bool operator==(const Batch&) const = default;
};

/// The players after `after`, up to `PLAYERS_AT_ONCE` of them. Only inside a transaction.
Batch readBatch(Database& database, std::int64_t after) {
    Batch batch;
    batch.players = database.run(
        "SELECT id, coalesce(anonymous_hash, ''), coalesce(profile_hash, ''), coalesce(email, ''), "
        "coalesce(password_hash, ''), name, statistics, attributes FROM players WHERE id > ? ORDER BY id LIMIT ?",
        {after, PLAYERS_AT_ONCE});
    // `front` and `back` below need a row. An empty batch is also how the loops in `copyDatabase`
    // see the end.
    if (batch.players.empty()) return batch;
    // Players come in id order, so no player of another batch lies between `first` and `last`.
    // With ids 3, 7 and 900, BETWEEN 3 AND 900 finds the rows of just these three.
    const std::int64_t first = std::stoll(batch.players.front()[0]);
    const std::int64_t last = std::stoll(batch.players.back()[0]);
    batch.sessions = database.run(
        "SELECT id, token_hash, player, expires, displaced, coalesce(last_packet, ''), coalesce(last_reply, '') "
        "FROM sessions WHERE player BETWEEN ? AND ? ORDER BY id",
        {first, last});
    batch.entities = database.run(
        "SELECT id, player, type, version, data, position FROM entities WHERE player BETWEEN ? AND ? ORDER BY id",
        {first, last});
    batch.pushTokens = database.run(
        "SELECT player, platform, token FROM push_tokens WHERE player BETWEEN ? AND ? ORDER BY player, platform",
        {first, last});
    batch.passwordResets = database.run(
        "SELECT player, token_hash, expires FROM password_resets WHERE player BETWEEN ? AND ? ORDER BY player",
        {first, last});
    return batch;
}

// Rows come back as text, so numbers are converted before they are bound as integers again. Text
// that is no number throws and ends the copy.
std::int64_t number(const std::string& text) {
    return std::stoll(text);
}

void writeBatch(Database& database, const Batch& batch) {
    // Ids are copied unchanged, so that the other tables' `player` columns still point to the
    // right rows. NULLIF undoes the coalesce of `readBatch`: a missing email is NULL again.
    for (const Database::Row& row : batch.players) {
        database.run(
            "INSERT INTO players (id, anonymous_hash, profile_hash, email, password_hash, name, statistics, "
            "attributes) VALUES (?, NULLIF(?, ''), NULLIF(?, ''), NULLIF(?, ''), NULLIF(?, ''), ?, ?, ?)",
            {number(row[0]), row[1], row[2], row[3], row[4], row[5], row[6], row[7]});
    }
    for (const Database::Row& row : batch.sessions) {
        database.run(
            "INSERT INTO sessions (id, token_hash, player, expires, displaced, last_packet, last_reply) "
            "VALUES (?, ?, ?, ?, ?, NULLIF(?, ''), NULLIF(?, ''))",
            {number(row[0]), row[1], number(row[2]), number(row[3]), number(row[4]), row[5], row[6]});
    }
    for (const Database::Row& row : batch.entities) {
        // An entity's id is bound as text, unlike the numeric ids of players and sessions.
        database.run("INSERT INTO entities (id, player, type, version, data, position) VALUES (?, ?, ?, ?, ?, ?)",
                     {row[0], number(row[1]), row[2], number(row[3]), row[4], number(row[5])});
    }
    for (const Database::Row& row : batch.pushTokens) {
        database.run("INSERT INTO push_tokens (player, platform, token) VALUES (?, ?, ?)",
                     {number(row[0]), row[1], row[2]});
    }
    for (const Database::Row& row : batch.passwordResets) {
        database.run("INSERT INTO password_resets (player, token_hash, expires) VALUES (?, ?, ?)",
                     {number(row[0]), row[1], number(row[2])});
    }
}

/// The addresses from which each account has signed in, after the pair `after`, up to `PLAYERS_AT_ONCE` of them: its
/// owner keeps them through a guessing storm. Only inside a transaction.
std::vector<Database::Row> readTrustedPeers(Database& database, const Database::Row& after) {
    // Account and peer together form the key, so one account's rows may span two batches: after
    // ("a", "2") come ("a", "3") and then ("b", "1"). `after[0]` is passed twice because each `?`
    // takes the next value.
    return database.run(
        "SELECT account, peer, trusted FROM trusted_peers WHERE account > ? OR (account = ? AND peer > ?) "
        "ORDER BY account, peer LIMIT ?",
        {after[0], after[0], after[1], PLAYERS_AT_ONCE});
}

/// Copies them, and reads them back.
void copyTrustedPeers(Database& from, Database& to) {
    for (Database::Row after{"", ""};;) {
        std::vector<Database::Row> rows;
        from.transaction([&] { rows = readTrustedPeers(from, after); });
        if (rows.empty()) return;
        to.transaction([&] {
            for (const Database::Row& row : rows) {
                to.run("INSERT INTO trusted_peers (account, peer, trusted) VALUES (?, ?, ?)",
                       {row[0], row[1], number(row[2])});
            }
        });
        std::vector<Database::Row> copy;
        // Reads from the same `after` as the source did, so `after` may only move on once the
        // comparison is done.
        to.transaction([&] { copy = readTrustedPeers(to, after); });
        if (copy != rows) throw std::runtime_error("the copy differs from the original in the known addresses");
        after = {rows.back()[0], rows.back()[1]};
    }
}

// Counts the rows of all six tables, both to see that the target is empty at the start and to
// compare the totals at the end.
std::int64_t rowsIn(Database& database) {
    std::int64_t total = 0;
    database.transaction([&] {
        total = number(database
                           .run("SELECT (SELECT count(*) FROM players) + (SELECT count(*) FROM sessions) + "
                                "(SELECT count(*) FROM entities) + (SELECT count(*) FROM push_tokens) + "
                                "(SELECT count(*) FROM password_resets) + (SELECT count(*) FROM trusted_peers)")
                           .at(0)
                           .at(0));
    });
    return total;
}

}  // namespace

std::int64_t copyDatabase(const std::string& fromUrl, const std::string& toUrl) {
    // Opening an SQLite file creates it when it is missing, so a mistyped path would pass for an
    // empty database. The 7 is the length of "sqlite:".
    if (fromUrl.starts_with("sqlite:") && !std::filesystem::exists(fromUrl.substr(7))) {
        throw std::runtime_error("there is no database at " + fromUrl);
    }
    Database from(fromUrl);
    Database to(toUrl);
    if (rowsIn(to) != 0) throw std::runtime_error("the database to copy to is not empty");

    std::int64_t players = 0;
    for (std::int64_t after = 0;;) {
        Batch batch;
        // A transaction may run its work again from the start, so the batch is assigned, not
        // appended to, and `players` is raised outside the transactions.
        from.transaction([&] { batch = readBatch(from, after); });
        if (batch.players.empty()) break;
        to.transaction([&] { writeBatch(to, batch); });
        players += static_cast<std::int64_t>(batch.players.size());
        after = number(batch.players.back()[0]);
    }
    copyTrustedPeers(from, to);
    if (to.isPostgres()) {
        // New players and sessions get ids after the copied ones.
        to.transaction([&] {
            // Inserting explicit ids does not advance a PostgreSQL sequence. The `false` makes the
            // given value the next one handed out: with 41 as the highest id the next player gets
            // 42, and with an empty table 1.
            to.run(
                "SELECT setval(pg_get_serial_sequence('players', 'id'), (SELECT coalesce(max(id), 0) + 1 FROM "
                "players), false)");
            to.run(
                "SELECT setval(pg_get_serial_sequence('sessions', 'id'), (SELECT coalesce(max(id), 0) + 1 FROM "
                "sessions), false)");
        });
    }

    // Read back, and compared field by field.
    for (std::int64_t after = 0;;) {
        Batch original;
        Batch copy;
        from.transaction([&] { original = readBatch(from, after); });
        to.transaction([&] { copy = readBatch(to, after); });
        // Compared before the check for the end, so that players the target has beyond the last
        // original one are noticed too.
        if (original != copy) {
            throw std::runtime_error(fmt::format("the copy differs from the original after player {}", after));
        }
        if (original.players.empty()) break;
        after = number(original.players.back()[0]);
    }
    // The batches see only rows whose player lies in a batch's range. Rows outside every range
    // show up here as a difference in the totals.
    if (rowsIn(from) != rowsIn(to)) throw std::runtime_error("the copy has other rows than the original");
    return players;
}

}  // namespace qm
