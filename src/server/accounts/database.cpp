#include "server/accounts/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/core/files.h"

namespace qm {
namespace {

constexpr int BUSY_MILLISECONDS = 5000;

// With `synchronous = NORMAL` a commit has reached the operating system when it returns: it survives any end of the
// process, and a power cut can only take the last ones back.
constexpr char SCHEMA[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, anonymous_hash TEXT UNIQUE, profile_hash TEXT, email TEXT UNIQUE, password_hash TEXT,
        name TEXT NOT NULL DEFAULT '', statistics TEXT NOT NULL DEFAULT '{}', attributes TEXT NOT NULL DEFAULT '{}');
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY, token_hash TEXT UNIQUE NOT NULL, player INTEGER NOT NULL, expires INTEGER NOT NULL,
        displaced INTEGER NOT NULL DEFAULT 0, last_packet TEXT, last_reply TEXT);
    CREATE INDEX IF NOT EXISTS sessions_of_player ON sessions (player);
    CREATE INDEX IF NOT EXISTS sessions_by_age ON sessions (expires);
    CREATE TABLE IF NOT EXISTS entities (
        id TEXT UNIQUE NOT NULL, player INTEGER NOT NULL, type TEXT NOT NULL, version INTEGER NOT NULL,
        data TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS entities_of_player ON entities (player, type);
    CREATE TABLE IF NOT EXISTS push_tokens (
        player INTEGER NOT NULL, platform TEXT NOT NULL, token TEXT NOT NULL, PRIMARY KEY (player, platform));
    CREATE TABLE IF NOT EXISTS password_resets (
        player INTEGER PRIMARY KEY, token_hash TEXT UNIQUE NOT NULL, expires INTEGER NOT NULL);
)";

}  // namespace

Database::Database(const std::filesystem::path& file)
    : connection(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    BUSY_MILLISECONDS)) {
    // SQLite gives its journals the rights of the file, so only those that an older server left need taking back.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (!keepPrivate(file.string() + suffix)) throw std::runtime_error("cannot make private " + file.string());
    }
    connection->exec(SCHEMA);
}

Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
    const std::lock_guard lock(mutex);
    try {
        run("BEGIN");
        work();
        run("COMMIT");
    } catch (...) {
        connection->tryExec("ROLLBACK");
        throw;
    }
}

std::vector<Database::Row> Database::run(Sql sql, std::initializer_list<Value> parameters) {
    std::unique_ptr<SQLite::Statement>& statement = prepared[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    statement->tryReset();
    int index = 0;
    for (const Value& parameter : parameters) {
        std::visit([&](const auto& value) { statement->bind(++index, value); }, parameter);
    }
    std::vector<Row> rows;
    while (statement->executeStep()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement->getColumnCount(); ++column) {
            row.push_back(statement->getColumn(column).getString());
        }
    }
    return rows;
}

}  // namespace qm
