#include "server/accounts/rate_limiter.h"

#include <utility>

#include "server/accounts/refusal.h"

namespace qm {

void RateLimiter::count(const std::string& key, std::int64_t now) {
    const std::lock_guard lock(mutex);
    if (std::exchange(sweptAt, now) != now) {
        std::erase_if(tallies, [now](const auto& entry) { return entry.second.until <= now; });
    }
    Tally& tally = tallies.try_emplace(key, Tally{now + period}).first->second;
    if (tally.attempts >= allowed) {
        throw Refusal(cloudwire::status::TOO_MANY, cloudwire::reason::TOO_MANY_ATTEMPTS, "Too many attempts");
    }
    ++tally.attempts;
}

void RateLimiter::forgive(const std::string& key) {
    const std::lock_guard lock(mutex);
    const auto found = tallies.find(key);
    if (found != tallies.end() && found->second.attempts > 0) --found->second.attempts;
}

}  // namespace qm
