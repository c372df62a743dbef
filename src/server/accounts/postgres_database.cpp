#include "server/accounts/postgres_database.h"

#include <cctype>
#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <libpq-fe.h>

#include "server/accounts/tables.h"

namespace qm {
namespace {

/// How often a transaction runs before the server gives up on a database that keeps finding it in a race.
constexpr int ATTEMPTS = 30;

/// The database found this transaction in a race, or in a deadlock, and asks for it to run again; or the transaction
/// clashed on a unique key, which such a race may cause too.
class MustRetry : public std::runtime_error {
public:
    MustRetry(const std::string& message, bool clash) : std::runtime_error(message), clash(clash) {}

    bool clash;
};

struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

bool isState(const PGresult* result, std::initializer_list<std::string_view> states) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state && std::ranges::find(states, std::string_view(state)) != states.end();
}

Result checked(PGconn* handle, PGresult* raw) {
    Result result(raw);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    std::string message = result ? PQresultErrorMessage(result.get()) : PQerrorMessage(handle);
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
    if (isState(result.get(), {"40001", "40P01"})) throw MustRetry(message, false);
    // Every value that must be unique is either random or looked for first, as in "NOT EXISTS", so a transaction that
    // collides with one is in a race with another that made the same value at the same time, and sees it when it runs
    // again. That gives the same reply as SQLite, which lets only one writer in at a time. A statement that clashes
    // every time is a fault of its own, though, which a few runs show.
    if (isState(result.get(), {"23505"})) throw MustRetry("the database: " + message, true);
    throw std::runtime_error("the database: " + message);
}

void backOff(int attempt) {
    thread_local std::minstd_rand random(std::random_device{}());
    const int most = std::min(attempt, 10) * 2;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, most * 1000)(random)));
}

}  // namespace

struct PostgresDatabase::Connection {
    explicit Connection(const PostgresDatabase* owner, const std::string& url)
        : owner(owner), handle(PQconnectdb(url.c_str())) {
        // The message names the host, never the password.
        if (PQstatus(handle) != CONNECTION_OK) {
            const std::string message = handle ? PQerrorMessage(handle) : "out of memory";
            PQfinish(handle);
            throw std::runtime_error("cannot reach the database: " + message);
        }
        PQsetNoticeProcessor(
            handle, [](void*, const char*) {}, nullptr);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { PQfinish(handle); }

    void execute(const char* text) { checked(handle, PQexec(handle, text)); }
    bool healthy() const { return PQstatus(handle) == CONNECTION_OK; }

    const PostgresDatabase* owner;
    PGconn* handle;
    std::map<const char*, std::string> prepared;
    int statements = 0;
};

namespace {

/// The connection of the transaction that runs on this thread.
thread_local PostgresDatabase::Connection* current = nullptr;

}  // namespace

PostgresDatabase::PostgresDatabase(std::string url) : url(std::move(url)) {
    // Servers that start together make the tables at the same time, and the loser of such a race is told so.
    const std::string tables = accountTables(DatabaseEngine::PostgreSQL);
    for (int attempt = 1;; ++attempt) {
        std::unique_ptr<Connection> connection = take();
        Result result(PQexec(connection->handle, tables.c_str()));
        const bool raced = isState(result.get(), {"40001", "40P01", "23505", "42P07"});
        if (!raced || attempt == ATTEMPTS) {
            checked(connection->handle, result.release());
            giveBack(std::move(connection));
            return;
        }
        giveBack(std::move(connection));
        backOff(attempt);
    }
}

PostgresDatabase::~PostgresDatabase() = default;

void PostgresDatabase::transaction(const std::function<void()>& work) {
    if (current) throw std::logic_error("transactions do not nest");
    int races = 0;
    int clashes = 0;
    bool reconnected = false;
    for (std::unique_ptr<Connection> fresh;;) {
        std::unique_ptr<Connection> connection = std::move(fresh);
        if (!connection) connection = take();
        current = connection.get();
        bool committing = false;
        try {
            connection->execute("BEGIN ISOLATION LEVEL SERIALIZABLE");
            work();
            committing = true;
            connection->execute("COMMIT");
            current = nullptr;
            giveBack(std::move(connection));
            return;
        } catch (const MustRetry& retry) {
            current = nullptr;
            PQclear(PQexec(connection->handle, "ROLLBACK"));
            giveBack(std::move(connection));
            if (retry.clash && ++clashes == CLASH_ATTEMPTS) throw std::runtime_error(retry.what());
            if (!retry.clash && ++races == ATTEMPTS) {
                throw std::runtime_error("the database kept finding this transaction in a race");
            }
            backOff(races + clashes);
        } catch (...) {
            current = nullptr;
            // A connection that the database dropped, as when it restarts, kept nothing of a transaction that had not
            // asked to commit, so that runs once more on a new one. Whether a commit that it was sent took is unknown.
            if (!connection->healthy() && !committing && !reconnected) {
                reconnected = true;
                fresh = reopen(std::move(connection));
                continue;
            }
            PQclear(PQexec(connection->handle, "ROLLBACK"));
            giveBack(std::move(connection));
            throw;
        }
    }
}

std::vector<Database::Row> PostgresDatabase::run(const char* text, std::initializer_list<Database::Value> parameters) {
    if (!current || current->owner != this) throw std::logic_error("a statement outside a transaction");
    Connection& connection = *current;
    auto [statement, isNew] = connection.prepared.try_emplace(text);
    if (isNew) {
        const std::string name = fmt::format("q{}", ++connection.statements);
        try {
            checked(connection.handle, PQprepare(connection.handle, name.c_str(), numbered(text).c_str(), 0, nullptr));
        } catch (...) {
            connection.prepared.erase(statement);
            throw;
        }
        statement->second = name;
    }

    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    for (const Database::Value& parameter : parameters) {
        if (const std::int64_t* number = std::get_if<std::int64_t>(&parameter)) {
            texts.push_back(std::to_string(*number));
        } else {
            // PostgreSQL's text holds no NUL, and libpq would cut the value there without a word.
            const std::string& text = std::get<std::string>(parameter);
            if (text.find('\0') != std::string::npos) throw std::invalid_argument("a text with a NUL in it");
            texts.push_back(text);
        }
    }
    std::vector<const char*> values;
    values.reserve(texts.size());
    for (const std::string& value : texts) values.push_back(value.c_str());

    const Result result =
        checked(connection.handle, PQexecPrepared(connection.handle, statement->second.c_str(),
                                                  static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0));
    std::vector<Database::Row> rows(PQntuples(result.get()));
    const int columns = PQnfields(result.get());
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        Database::Row& row = rows[index];
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            row.emplace_back(PQgetvalue(result.get(), index, column), PQgetlength(result.get(), index, column));
        }
    }
    return rows;
}

std::string PostgresDatabase::numbered(const char* text) {
    std::string translated;
    int next = 0;
    bool quoted = false;
    for (const char* at = text; *at != '\0'; ++at) {
        if (*at == '\'') quoted = !quoted;
        if (*at != '?' || quoted) {
            translated += *at;
        } else if (std::isdigit(static_cast<unsigned char>(at[1]))) {
            translated += '$';
        } else {
            translated += fmt::format("${}", ++next);
        }
    }
    return translated;
}

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::take() {
    std::unique_lock lock(mutex);
    freed.wait(lock, [&] { return !idle.empty() || opened < CONNECTIONS; });
    if (!idle.empty()) {
        std::unique_ptr<Connection> connection = std::move(idle.back());
        idle.pop_back();
        return connection;
    }
    ++opened;
    lock.unlock();
    try {
        return std::make_unique<Connection>(this, url);
    } catch (...) {
        lock.lock();
        --opened;
        freed.notify_one();
        throw;
    }
}

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::reopen(std::unique_ptr<Connection> dropped) {
    try {
        return std::make_unique<Connection>(this, url);
    } catch (...) {
        giveBack(std::move(dropped));
        throw;
    }
}

void PostgresDatabase::giveBack(std::unique_ptr<Connection> connection) {
    const std::lock_guard lock(mutex);
    // A connection that the database dropped is replaced by a new one when it is next needed.
    if (connection->healthy()) {
        idle.push_back(std::move(connection));
    } else {
        --opened;
    }
    freed.notify_one();
}

}  // namespace qm
