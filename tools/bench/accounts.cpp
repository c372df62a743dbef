#include "bench/accounts.h"

#include <optional>
#include <thread>

#include <sched.h>
#include <unistd.h>

#include "support/account_client.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MOST_CLIENTS = 190;  // the server takes 200 connections from one address
constexpr std::chrono::seconds DURATION{5};

/// About the size of the largest document of a saved game.
Json savedLevels() {
    Json levels;
    for (int number = 0; number < 12; ++number) {
        Json& level = levels.emplace_back();
        for (int field = 0; field < 15; ++field) level[fmt::format("someCounter{}", field)] = number * 1000 + field;
    }
    return {{"levelsList", levels}};
}

/// The database that the servers share, and the address to give them.
struct SharedDatabase {
    explicit SharedDatabase(const std::string& kind) {
        if (kind == "sqlite") {
            url = "sqlite:" + (file.path() / "accounts.db").string();
        } else if (kind == "postgresql") {
            if (!TestDatabase::onPostgres()) {
                throw std::runtime_error(
                    "QUILLMOSS_TEST_DATABASE names no PostgreSQL server: see scripts/test_postgres.sh");
            }
            postgres.emplace();
            url = postgres->url();
        } else {
            url = kind;
        }
    }

    TemporaryFolder file;
    std::optional<TestDatabase> postgres;
    std::string url;
};

class Player {
public:
    /// Begins on the server of its number, and goes on through all of them in turn.
    Player(const std::deque<TestBackend>& servers, std::size_t number) {
        for (std::size_t index = 0; index < servers.size(); ++index) {
            clients.emplace_back(servers[(number + index) % servers.size()]);
        }
        AccountClient& client = clients.front();
        const Json entity =
            client.authenticate().data("createEntity", {{"entityType", "levels"}, {"data", savedLevels()}});
        for (AccountClient& other : clients) other.token = client.token;
        const Json save = {
            {"entityId", entity["entityId"]}, {"entityType", "levels"}, {"version", -1}, {"data", savedLevels()}};
        mix = {{"/v1/readEntities", R"({"entityType": "levels"})"},
               {"/v1/updateEntity", writeJson(save)},
               {"/v1/readStatistics", "{}"},
               {"/v1/incrementStatistics", R"({"statistics": {"launch_cnt": 1, "totalTimePlayed": 1.5}})"},
               {"/v1/readProperties", "{}"},
               {"/v1/updateAttributes", R"({"attributes": {"quality": "2"}})"}};
    }

    void playUntil(Clock::time_point end) {
        for (Clock::time_point asked = Clock::now(); asked < end;) {
            const auto& [path, body] = mix[milliseconds.size() % mix.size()];
            AccountClient& client = clients[milliseconds.size() % clients.size()];
            errors += client.request(path, body).status != 200;
            const Clock::time_point answered = Clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(answered - asked).count());
            asked = answered;
        }
    }

    std::vector<double> milliseconds;
    int errors = 0;

private:
    std::deque<AccountClient> clients;
    std::vector<std::pair<std::string, std::string>> mix;
};

cpu_set_t coresFrom(int first, int count) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (int core = first; core < first + count; ++core) CPU_SET(core, &cores);
    return cores;
}

/// Keeps every thread of a process, and so those that it starts later, to its cores, as if it had a machine of its own.
void confine(pid_t process, const cpu_set_t& cores) {
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        sched_setaffinity(std::stoi(task.path().filename().string()), sizeof cores, &cores);
    }
}

}  // namespace

std::string benchAccounts(int clients, int serverCount, const std::string& database, int serverCores) {
    if (clients > MOST_CLIENTS) throw std::runtime_error(fmt::format("at most {} clients", MOST_CLIENTS));
    const int machine = static_cast<int>(std::thread::hardware_concurrency());
    if (serverCores > 0 && serverCores * serverCount >= machine) {
        throw std::runtime_error("the servers' cores leave none for the clients and the database");
    }
    const SharedDatabase shared(database);
    std::deque<TestBackend> servers;
    for (int index = 0; index < serverCount; ++index) {
        std::vector<std::string> arguments = {"--database", shared.url};
        arguments.insert(arguments.end(), SHIPPED_PASSWORDS.begin(), SHIPPED_PASSWORDS.end());
        servers.emplace_back(std::move(arguments));
        // The last cores of the machine, a share for each server; the clients and the database keep the rest.
        if (serverCores > 0) confine(servers.back().pid(), coresFrom(machine - (index + 1) * serverCores, serverCores));
    }
    if (serverCores > 0) confine(getpid(), coresFrom(0, machine - serverCount * serverCores));
    std::deque<Player> players;
    for (int index = 0; index < clients; ++index) players.emplace_back(servers, index);

    const auto processorSeconds = [&] {
        double total = 0;
        for (const TestBackend& server : servers) total += server.processorSeconds();
        return total;
    };
    const double processorBefore = processorSeconds();
    const Clock::time_point start = Clock::now();
    std::vector<std::jthread> threads;
    threads.reserve(players.size());
    for (Player& player : players) threads.emplace_back([&player, start] { player.playUntil(start + DURATION); });
    threads.clear();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> all;
    int errors = 0;
    for (const Player& player : players) {
        all.insert(all.end(), player.milliseconds.begin(), player.milliseconds.end());
        errors += player.errors;
    }
    std::ranges::sort(all);
    return fmt::format(
        "clients={} servers={} server_cores={} database={} rps={:.0f} p50_ms={:.1f} p99_ms={:.1f} "
        "server_us_per_request={:.0f} errors={}",
        clients, serverCount, serverCores > 0 ? std::to_string(serverCores) : "any",
        shared.postgres || database.starts_with("postgres") ? "postgresql" : "sqlite", all.size() / seconds,
        all.at(all.size() / 2), all.at(all.size() * 99 / 100),
        (processorSeconds() - processorBefore) * 1e6 / all.size(), errors);
}

}  // namespace qm
