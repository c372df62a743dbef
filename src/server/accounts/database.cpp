#include "server/accounts/database.h"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/core/files.h"
#include "server/accounts/postgres_database.h"
#include "server/accounts/tables.h"

namespace qm {
namespace {

constexpr int BUSY_MILLISECONDS = 5000;
constexpr std::string_view SQLITE_SCHEME = "sqlite:";

// With `synchronous = NORMAL` a commit has reached the operating system when it returns: it survives any end of the
// process, and a power cut can only take the last ones back.
constexpr char SETTINGS[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
)";

// Files from before entities had a position kept their order in the row ids.
constexpr char ENTITY_POSITIONS[] = R"(
    ALTER TABLE entities ADD COLUMN position INTEGER NOT NULL DEFAULT 0;
    UPDATE entities SET position = rowid;
)";

}  // namespace

Database::Database(const std::string& url) {
    if (url.starts_with(SQLITE_SCHEME) && url.size() > SQLITE_SCHEME.size()) {
        openFile(url.substr(SQLITE_SCHEME.size()));
    } else if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
        postgres = std::make_unique<PostgresDatabase>(url);
    } else {
        throw std::invalid_argument("A database is sqlite:PATH or postgresql://...");
    }
}

Database::Database(const std::filesystem::path& file) {
    openFile(file);
}

void Database::openFile(const std::filesystem::path& file) {
    connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    BUSY_MILLISECONDS);
    // SQLite gives its journals the rights of the file, so only those that an older server left need taking back.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (!keepPrivate(file.string() + suffix)) throw std::runtime_error("cannot make private " + file.string());
    }
    const bool older = connection->tableExists("entities");
    connection->exec(SETTINGS);
    connection->exec(accountTables(DatabaseEngine::SQLite));
    if (older && !connection->execAndGet("SELECT count(*) FROM pragma_table_info('entities') WHERE name = 'position'")
                      .getInt()) {
        SQLite::Transaction change(*connection);
        connection->exec(ENTITY_POSITIONS);
        change.commit();
    }
}

Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
    if (postgres) return postgres->transaction(work);
    const std::lock_guard lock(mutex);
    try {
        // Takes the file's write lock at once, so that another process on the same file makes this one wait rather than
        // fail.
        run("BEGIN IMMEDIATE");
        work();
        run("COMMIT");
    } catch (...) {
        // A statement that failed half-way would keep the transaction open.
        for (auto& [text, statement] : prepared) statement->tryReset();
        connection->tryExec("ROLLBACK");
        throw;
    }
}

std::vector<Database::Row> Database::run(Sql sql, std::initializer_list<Value> parameters) {
    if (postgres) return postgres->run(sql.postgresText, parameters);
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

std::string databaseUrl(const std::string& option, const std::filesystem::path& dataFolder) {
    return option.empty() ? std::string(SQLITE_SCHEME) + (dataFolder / "accounts.db").string() : option;
}

}  // namespace qm
