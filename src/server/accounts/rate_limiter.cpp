/*
 * Counts attempts in one row for each kind and key, and refuses once the row's tally passes the
 * limit. `count` throws only after its transaction has ended, so a refused attempt still leaves
 * its mark in the table.
 */
#include "server/accounts/rate_limiter.h"

#include "server/accounts/database.h"
#include "server/accounts/refusal.h"

namespace qm {

void RateLimiter::count(const std::string& key, std::int64_t now) {
    std::int64_t attempts = 0;
    // True when `now` differs from the last sweep's, so expired rows are not deleted with each
    // count. Settled outside the work, which may run more than once.
    const bool sweep = sweptAt.exchange(now) != now;
    database.transaction([&] {
        // Past its window a count starts again. One past the limit stays there, since it is refused anyway.
        const auto rows = database.run(
            "INSERT INTO attempts (kind, subject, window_start, tally) VALUES (?1, ?2, ?3, 1) "
            "ON CONFLICT (kind, subject) DO UPDATE SET "
            "tally = CASE WHEN attempts.window_start <= ?4 THEN 1 WHEN attempts.tally > ?5 THEN attempts.tally "
            "ELSE attempts.tally + 1 END, "
            "window_start = CASE WHEN attempts.window_start <= ?4 THEN ?3 ELSE attempts.window_start END "
            "RETURNING tally",
            {std::string(kind), key, now, now - period, std::int64_t{allowed}});
        attempts = std::stoll(rows.at(0).at(0));
        if (sweep) {
            database.run("DELETE FROM attempts WHERE kind = ? AND window_start <= ?",
                         {std::string(kind), now - period});
        }
    });
    // With 5 allowed, the sixth attempt stores 6 and is refused; the seventh finds 6 > 5 and
    // leaves it at 6.
    if (attempts > allowed) {
        throw Refusal(cloudwire::status::TOO_MANY, cloudwire::reason::TOO_MANY_ATTEMPTS, "Too many attempts");
    }
}

void RateLimiter::forgive(const std::string& key) {
    database.transaction([&] {
        database.run("UPDATE attempts SET tally = tally - 1 WHERE kind = ? AND subject = ? AND tally > 0",
                     {std::string(kind), key});
    });
}

}  // namespace qm
