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

/// Statement text that is a literal, so that values can only get in as bound parameters.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// The accounts' SQLite file, shared by all request threads.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    /// Every column as text; NULL is empty.
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs `work` alone, and stores all of its changes or, when it throws, none.
    void transaction(const std::function<void()>& work);
    /// Only inside a transaction.
    std::vector<Row> run(Sql sql, std::initializer_list<Value> parameters = {});

private:
    std::mutex mutex;
    std::unique_ptr<SQLite::Database> connection;
    std::map<const char*, std::unique_ptr<SQLite::Statement>> prepared;
};

}  // namespace qm
