#include <array>
#include <cstdio>
#include <deque>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"
#include "platform/core/files.h"
#include "server/accounts/database.h"
#include "support/account_client.h"

namespace qm {
namespace {

using namespace cloudwire;

/// What a player reads back of their account.
Json everythingOf(AccountClient& player) {
    return {player.data("readEntities", {{"entityType", "levels"}}),
            player.data("readEntities", {{"entityType", "dogs"}}), player.data("readStatistics"),
            player.data("readAttributes")};
}

/// Players of every kind, with all that they may keep.
std::deque<AccountClient> fillWithPlayers(const TestBackend& server) {
    std::deque<AccountClient> players;
    for (int index = 0; index < 6; ++index) {
        AccountClient& player = players.emplace_back(server);
        if (index % 2 == 0) {
            player.authenticate();
        } else {
            player.data(
                "authenticateEmail",
                {{"email", fmt::format("dog{}@example.com", index)}, {"password", "sausages"}, {"forceCreate", true}});
        }
        player.data("updatePlayerName", {{"name", fmt::format("Rex \"the {}\" ünd 犬", index)}});
        player.data("registerPushToken", {{"platform", "iOS"}, {"token", randomToken()}});
        for (int entity = 0; entity < index; ++entity) {
            player.data("createEntity", {{"entityType", entity % 2 ? "levels" : "dogs"},
                                         {"data", {{"bones", entity}, {"text", "a 'quoted' ?1 $1"}}}});
        }
        player.data("incrementStatistics", {{"statistics", {{"walks", index}, {"miles", 0.5 * index}}}});
        player.data("updateAttributes", {{"attributes", {{"coat", index % 2 ? "brown" : ""}}}});
    }
    players[1].data("resetPassword", {{"email", "dog1@example.com"}});
    return players;
}

// From a running server's database to the other engine (or another SQLite file, when the tests run on SQLite only) and
// back to a new file, whose server then gives every player the same answers, on the same sessions.
/// The addresses from which each account has signed in with its password.
std::vector<Database::Row> knownAddresses(const std::string& url) {
    Database database(url);
    std::vector<Database::Row> rows;
    database.transaction(
        [&] { rows = database.run("SELECT account, peer FROM trusted_peers ORDER BY account, peer"); });
    return rows;
}

TEST(Databases, ACopyThereAndBackKeepsEveryAccount) {
    const TestDatabase original;
    const TestDatabase there;
    TemporaryFolder back;
    const std::string backUrl = "sqlite:" + (back.path() / "accounts.db").string();

    TestBackend server(original);
    std::deque<AccountClient> players = fillWithPlayers(server);
    std::vector<Json> before;
    before.reserve(players.size());
    for (AccountClient& player : players) before.push_back(everythingOf(player));
    server.kill();
    const std::vector<Database::Row> known = knownAddresses(original.url());
    ASSERT_FALSE(known.empty());

    EXPECT_EQ(copyDatabase(original.url(), there.url()), 6);
    EXPECT_THROW(copyDatabase(original.url(), there.url()), std::runtime_error) << "the target must be empty";
    // The way back as an operator makes it.
    const std::string command = fmt::format("'{}' --copy-database '{}' '{}'",
                                            (programFolder() / "quillmoss-server").string(), there.url(), backUrl);
    std::FILE* copying = popen(command.c_str(), "r");
    ASSERT_NE(copying, nullptr);
    std::array<char, 256> said{};
    const std::string line = std::fgets(said.data(), said.size(), copying) ? said.data() : "";
    EXPECT_EQ(pclose(copying), 0);
    EXPECT_EQ(line, "copied and checked 6 players\n");
    EXPECT_EQ(knownAddresses(backUrl), known) << "an owner's own addresses let it in through a guessing storm";

    // New players and sessions there get ids after the copied ones, and do not run into them.
    {
        Database copy(there.url());
        copy.transaction([&] {
            EXPECT_EQ(copy.run("INSERT INTO players (name) VALUES ('') ON CONFLICT DO NOTHING RETURNING id"),
                      std::vector<Database::Row>{{"7"}});
            EXPECT_EQ(copy.run("INSERT INTO sessions (token_hash, player, expires) VALUES ('new', 7, 0) "
                               "ON CONFLICT DO NOTHING RETURNING id")
                          .size(),
                      1);
        });
    }

    TestBackend copied({"--database", backUrl});
    for (std::size_t index = 0; index < players.size(); ++index) {
        AccountClient again(copied);
        again.token = players[index].token;
        EXPECT_EQ(everythingOf(again), before[index]) << index;
    }
    AccountClient returning(copied);
    returning.data("authenticateEmail", {{"email", "dog3@example.com"}, {"password", "sausages"}});
    EXPECT_EQ(everythingOf(returning), before[3]);
    AccountClient newcomer(copied);
    newcomer.authenticate().data("createEntity", {{"entityType", "levels"}, {"data", Json::object()}});
    EXPECT_EQ(newcomer.data("readEntities", {{"entityType", "levels"}})["entities"].size(), 1);
    AccountClient again(copied);
    again.token = players[5].token;
    EXPECT_EQ(everythingOf(again), before[5]);
}

// Files from before entities kept a position of their own had only the row ids for the order of a player's saves.
TEST(Databases, AnOlderFileKeepsTheOrderOfSaves) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "accounts.db";
    TestBackend server({"--database", "sqlite:" + file.string()});
    AccountClient player(server);
    player.authenticate();
    const auto create = [&] {
        return player.data("createEntity", {{"entityType", "levels"}, {"data", Json::object()}})["entityId"];
    };
    Json ids = Json::array({create(), create(), create()});
    server.kill();
    {
        Database older(file);
        older.transaction([&] { older.run("ALTER TABLE entities DROP COLUMN position"); });
    }

    server.restart();
    ids.push_back(create());
    Json read;
    const Json reply = player.data("readEntities", {{"entityType", "levels"}});
    for (const Json& entity : reply["entities"]) {
        read.push_back(entity["entityId"]);
    }
    EXPECT_EQ(read, ids);
    // Not by luck of an engine's sorting: each has a place of its own.
    server.kill();
    Database upgraded(file);
    upgraded.transaction([&] {
        EXPECT_EQ(upgraded.run("SELECT count(DISTINCT position) FROM entities WHERE position > 0").at(0).at(0), "4");
    });
}

/// Each table's columns, keys and indexes, in words that both engines give alike: a type as integer or text, and a
/// default as its SQL.
std::vector<std::string> layoutOf(Database& database) {
    std::vector<std::string> lines;
    database.transaction([&] {
        const std::vector<Database::Row> rows = database.run(
            {"SELECT t.name || '.' || c.name || ' ' || lower(c.type) || ' ' || coalesce(c.dflt_value, '-') || "
             "CASE WHEN c.\"notnull\" OR c.pk THEN ' not null' ELSE '' END "
             "FROM sqlite_master t JOIN pragma_table_info(t.name) c WHERE t.type = 'table' "
             "UNION ALL SELECT t.name || ' primary key ' || (SELECT group_concat(name, ',') FROM "
             "(SELECT name FROM pragma_table_info(t.name) WHERE pk > 0 ORDER BY pk)) FROM sqlite_master t "
             "WHERE t.type = 'table' AND EXISTS (SELECT 1 FROM pragma_table_info(t.name) WHERE pk > 0) "
             "UNION ALL SELECT t.name || CASE i.origin WHEN 'u' THEN ' unique ' ELSE ' index ' || i.name || ' ' END || "
             "(SELECT group_concat(name, ',') FROM pragma_index_info(i.name)) "
             "FROM sqlite_master t JOIN pragma_index_list(t.name) i WHERE t.type = 'table' AND i.origin <> 'pk'",
             "SELECT table_name || '.' || column_name || ' ' || "
             "CASE data_type WHEN 'bigint' THEN 'integer' ELSE data_type END || ' ' || "
             "coalesce(replace(column_default, '::text', ''), '-') || CASE is_nullable WHEN 'NO' THEN ' not null' "
             "ELSE '' END FROM information_schema.columns WHERE table_schema = current_schema() "
             "UNION ALL SELECT table_name || ' ' || lower(constraint_type) || ' ' || "
             "string_agg(column_name, ',' ORDER BY ordinal_position) FROM information_schema.table_constraints "
             "JOIN information_schema.key_column_usage USING (constraint_schema, constraint_name, table_name) "
             "WHERE constraint_schema = current_schema() AND constraint_type IN ('PRIMARY KEY', 'UNIQUE') "
             "GROUP BY table_name, constraint_name, constraint_type "
             "UNION ALL SELECT tablename || ' index ' || indexname || ' ' || "
             "replace(substring(indexdef FROM '\\((.*)\\)'), ', ', ',') FROM pg_indexes "
             "WHERE schemaname = current_schema() AND indexdef NOT LIKE 'CREATE UNIQUE %'"});
        for (const Database::Row& row : rows) lines.push_back(row.at(0));
    });
    std::ranges::sort(lines);
    return lines;
}

// A table, a column or a key that only one engine has would fail there alone, or break a copy between the two.
TEST(Databases, BothEnginesKeepTheSameTables) {
    if (!TestDatabase::onPostgres()) GTEST_SKIP() << "the tests run on SQLite only";
    const TestDatabase postgres;
    TemporaryFolder folder;
    Database file(folder.path() / "accounts.db");
    Database server(postgres.url());
    EXPECT_EQ(layoutOf(server), layoutOf(file));
}

TEST(Databases, ACopyNeedsAnOriginal) {
    const TestDatabase target;
    EXPECT_THROW(copyDatabase("sqlite:/nonexistent/accounts.db", target.url()), std::runtime_error);
    EXPECT_THROW(copyDatabase("mysterious://somewhere", target.url()), std::invalid_argument);
}

// A player may reach either server for any request. Saves that race through both keep to the versions: of the writes
// that name one version, exactly one wins, and the rest learn that the entity changed. Increments all count, and a
// repeated packet only once.
TEST(Databases, TwoServersOnOneDatabaseKeepTheRulesOfSaves) {
    const TestDatabase database;
    const TestBackend first(database);
    const TestBackend second(database);

    AccountClient player(first);
    const Json entity = player.authenticate().data("createEntity", {{"entityType", "levels"}, {"data", {{"n", 0}}}});
    constexpr int ROUNDS = 4;
    constexpr int WRITERS = 6;
    for (int round = 0; round < ROUNDS; ++round) {
        std::vector<std::future<int>> writers;
        writers.reserve(WRITERS);
        for (int writer = 0; writer < WRITERS; ++writer) {
            writers.push_back(std::async(std::launch::async, [&, writer] {
                AccountClient client(writer % 2 ? second : first);
                client.token = player.token;
                client.data("incrementStatistics", {{"statistics", {{"walks", 1}}}});
                // A packet that the game sent again, at once, and that reached both servers.
                client.call("incrementStatistics", {{"statistics", {{"sends", 1}}}},
                            {fmt::format("X-Packet: {}", round + 1)});
                return client.refusal("updateEntity", {{"entityId", entity["entityId"]},
                                                       {"entityType", "levels"},
                                                       {"version", round + 1},
                                                       {"data", {{"n", writer}}}});
            }));
        }
        int won = 0;
        for (std::future<int>& writer : writers) {
            const int refusal = writer.get();
            if (refusal == 0) {
                ++won;
            } else {
                EXPECT_EQ(refusal, reason::STALE_VERSION);
            }
        }
        EXPECT_EQ(won, 1) << round;
    }
    AccountClient elsewhere(second);
    elsewhere.token = player.token;
    const Json saved = elsewhere.data("readEntities", {{"entityType", "levels"}})["entities"];
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]["version"], ROUNDS + 1);
    const Json statistics = elsewhere.data("readStatistics")["statistics"];
    EXPECT_EQ(statistics["walks"], ROUNDS * WRITERS);
    EXPECT_EQ(statistics["sends"], ROUNDS);
}

}  // namespace
}  // namespace qm
