#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace qm {

/// Allows each key so many attempts within a time. Safe to use from any thread.
class RateLimiter {
public:
    RateLimiter(int attempts, int seconds) : allowed(attempts), period(seconds) {}

    /// Throws a `Refusal` for one too many. Count before trying, so that attempts made at once cannot slip through.
    void count(const std::string& key, std::int64_t now);
    /// Takes back one that turned out to be honest.
    void forgive(const std::string& key);

private:
    struct Tally {
        std::int64_t until = 0;
        int attempts = 0;
    };

    int allowed;
    int period;
    std::mutex mutex;
    std::map<std::string, Tally> tallies;
    std::int64_t sweptAt = 0;
};

}  // namespace qm
