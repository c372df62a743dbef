#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace qm {

class PostgresDatabase;

/// Statement text that is a literal, so that values can only get in as bound parameters. Parameters are `?` or `?N`.
/// The one text is for both engines; only where no spelling means the same to both does a second give PostgreSQL's.
struct Sql {
    consteval Sql(const char* text) : text(text), postgresText(text) {}
    consteval Sql(const char* text, const char* postgresText) : text(text), postgresText(postgresText) {}
    const char* text;
    const char* postgresText;
};

/// The accounts, shared by all request threads: an SQLite file, or a PostgreSQL database that other servers may use at
/// the same time.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    /// Every column as text; NULL is empty.
    using Row = std::vector<std::string>;

    /// `sqlite:PATH` or `postgresql://...`. Throws `std::invalid_argument` for anything else.
    explicit Database(const std::string& url);
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs `work` alone, and stores all of its changes or, when it throws, none. When the database asks for it, `work`
    /// runs again from the start, so it must not count on what an earlier run left behind.
    void transaction(const std::function<void()>& work);
    /// Only inside a transaction.
    std::vector<Row> run(Sql sql, std::initializer_list<Value> parameters = {});

    bool isPostgres() const { return postgres != nullptr; }

private:
    void openFile(const std::filesystem::path& file);

    std::mutex mutex;
    std::unique_ptr<SQLite::Database> connection;
    std::map<const char*, std::unique_ptr<SQLite::Statement>> prepared;
    std::unique_ptr<PostgresDatabase> postgres;
};

/// The database that a server with this `--database` and data folder uses.
std::string databaseUrl(const std::string& option, const std::filesystem::path& dataFolder);

/// Copies every account from one database into another, empty one, while no server uses either, and reads the copy
/// back to compare. Returns the number of players; throws when the copy differs.
std::int64_t copyDatabase(const std::string& fromUrl, const std::string& toUrl);

}  // namespace qm
