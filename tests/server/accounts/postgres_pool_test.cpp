#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <gmock/gmock.h>

#include "server/accounts/database.h"
#include "server/accounts/postgres_database.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

/// A PostgreSQL of the test's own, from scripts/test_postgres.sh, which it may restart while a pool holds connections.
class OwnPostgres {
public:
    OwnPostgres() {
        folder = script(R"(start_test_postgres >&2 && echo "$test_postgres_folder")");
        while (folder.ends_with('\n')) folder.pop_back();
    }
    ~OwnPostgres() { script("stop_test_postgres"); }
    OwnPostgres(const OwnPostgres&) = delete;
    OwnPostgres& operator=(const OwnPostgres&) = delete;

    std::string url() const { return "postgresql://quillmoss@/postgres?host=" + folder; }
    void restart() const { script("restart_test_postgres"); }

private:
    /// Runs `commands` where the script's functions are known, and returns what they print.
    std::string script(const std::string& commands) const {
        const std::string line = fmt::format(
            R"(bash -c 'source "$0" && test_postgres_folder="$1" && {}' '{}/scripts/test_postgres.sh' '{}')", commands,
            QUILLMOSS_SOURCE, folder);
        std::FILE* shell = popen(line.c_str(), "r");
        if (!shell) throw std::runtime_error("cannot start a shell");
        std::string said;
        for (int letter = 0; (letter = std::fgetc(shell)) != EOF;) said += static_cast<char>(letter);
        if (pclose(shell) != 0) throw std::runtime_error("the test's PostgreSQL: " + commands);
        return said;
    }

    std::string folder;
};

/// Runs `work` on that many threads at once, and counts the runs that threw.
int failuresAmong(int threads, const std::function<void()>& work) {
    std::atomic<int> failures = 0;
    std::vector<std::jthread> running;
    running.reserve(threads);
    for (int thread = 0; thread < threads; ++thread) {
        running.emplace_back([&] {
            try {
                work();
            } catch (const std::exception&) {
                ++failures;
            }
        });
    }
    running.clear();
    return failures;
}

// A restart ends every connection of the pool while it is idle. The requests after it each find theirs dead, and run
// on a new one.
TEST(Databases, NoRequestFailsAfterTheDatabaseRestarts) {
    const OwnPostgres postgres;
    Database database(postgres.url());
    constexpr int POOL = PostgresDatabase::CONNECTIONS;
    std::atomic<int> inside = 0;
    // Each holds its connection until all are in, so that every one of the pool is used.
    const auto together = [&] {
        database.transaction([&] {
            database.run("SELECT 1");
            ++inside;
            const auto end = std::chrono::steady_clock::now() + 10s;
            while (inside < POOL && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
        });
    };
    ASSERT_EQ(failuresAmong(POOL, together), 0);
    database.transaction([&] {
        EXPECT_EQ(database.run("SELECT count(*) FROM pg_stat_activity WHERE backend_type = 'client backend'"),
                  std::vector<Database::Row>{{std::to_string(POOL)}});
    });

    postgres.restart();
    inside = 0;
    EXPECT_EQ(failuresAmong(POOL, together), 0);
}

// The database drops a connection in the middle of a transaction, before its commit, and so keeps nothing of it: it
// runs once more, on a new connection. A second drop is reported.
TEST(Databases, ATransactionWhoseConnectionEndsRunsOnceMore) {
    const OwnPostgres postgres;
    Database database(postgres.url());
    struct Case {
        int droppedRuns;
        bool stored;
    };
    for (const Case& test : {Case{1, true}, Case{2, false}}) {
        database.transaction([&] { database.run("DELETE FROM trusted_peers"); });
        int runs = 0;
        const auto store = [&] {
            database.transaction([&] {
                database.run("INSERT INTO trusted_peers (account, peer, trusted) VALUES ('rex', ?, 1)",
                             {fmt::format("run {}", ++runs)});
                if (runs <= test.droppedRuns) database.run("SELECT pg_terminate_backend(pg_backend_pid())");
            });
        };
        if (test.stored) {
            EXPECT_NO_THROW(store());
        } else {
            EXPECT_THROW(store(), std::runtime_error);
        }
        EXPECT_EQ(runs, 2);
        std::vector<Database::Row> kept;
        database.transaction([&] { kept = database.run("SELECT peer FROM trusted_peers"); });
        EXPECT_EQ(kept, test.stored ? std::vector<Database::Row>{{"run 2"}} : std::vector<Database::Row>{});
    }
}

// Two servers that make the same unique value at once clash, and the later one finds the value when it runs again. A
// statement that clashes every time is a fault, and is reported after a few runs.
TEST(Databases, AKeyClashRunsAgainOnlyAFewTimes) {
    const OwnPostgres postgres;
    Database database(postgres.url());
    database.transaction(
        [&] { database.run("INSERT INTO push_tokens (player, platform, token) VALUES (1, 'iOS', 'first')"); });
    struct Case {
        int clashingRuns;
        int runs;
        bool stored;
    };
    for (const Case& test : {Case{1, 2, true}, Case{1'000, PostgresDatabase::CLASH_ATTEMPTS, false}}) {
        int runs = 0;
        std::string problem;
        try {
            database.transaction([&] {
                const std::string platform = ++runs <= test.clashingRuns ? "iOS" : "Android";
                database.run("INSERT INTO push_tokens (player, platform, token) VALUES (1, ?, 'second')", {platform});
            });
        } catch (const std::runtime_error& error) {
            problem = error.what();
        }
        EXPECT_EQ(runs, test.runs) << test.clashingRuns;
        if (test.stored) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_THAT(problem, testing::HasSubstr("duplicate key"));
        }
    }
}

}  // namespace
}  // namespace qm
