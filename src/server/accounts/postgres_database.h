#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/accounts/database.h"

namespace qm {

/// A PostgreSQL database, or one that speaks its protocol and SQL, behind a small pool of connections: one for each
/// transaction that runs at the moment, and at most `CONNECTIONS`. Each transaction is serializable, and runs again
/// when the database finds that it raced another one, on this server or elsewhere, and once on a new connection when
/// the database dropped its own before it could commit.
class PostgresDatabase {
public:
    static constexpr int CONNECTIONS = 16;
    /// How often a transaction runs that clashes on a unique key, before the clash is reported.
    static constexpr int CLASH_ATTEMPTS = 3;

    /// Connects once, and makes the tables that are missing.
    explicit PostgresDatabase(std::string url);
    ~PostgresDatabase();

    void transaction(const std::function<void()>& work);
    std::vector<Database::Row> run(const char* text, std::initializer_list<Database::Value> parameters);

    /// `?` and `?N` as `$N`, outside quotes.
    static std::string numbered(const char* text);

    struct Connection;

private:
    std::unique_ptr<Connection> take();
    /// A new connection in the place of one that the database dropped.
    std::unique_ptr<Connection> reopen(std::unique_ptr<Connection> dropped);
    void giveBack(std::unique_ptr<Connection> connection);

    std::string url;
    std::mutex mutex;
    std::condition_variable freed;
    std::vector<std::unique_ptr<Connection>> idle;
    int opened = 0;
};

}  // namespace qm
