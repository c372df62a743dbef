#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace qm {

class Database;

/// Allows each key so many attempts within a time. The counts are kept in the database, so that every server on it
/// shares them. Safe to use from any thread, but not inside a transaction, since each count is one of its own.
class RateLimiter {
public:
    /// `kind` names these counts apart from the other limiters' in the database.
    RateLimiter(Database& database, const char* kind, int attempts, int seconds)
        : database(database), kind(kind), allowed(attempts), period(seconds) {}

    /// Throws a `Refusal` for one too many. Count before trying, so that attempts made at once cannot slip through.
    void count(const std::string& key, std::int64_t now);
    /// Takes back one that turned out to be honest.
    void forgive(const std::string& key);

private:
    Database& database;
    const char* kind;
    int allowed;
    int period;
    std::atomic<std::int64_t> sweptAt = 0;
};

}  // namespace qm
