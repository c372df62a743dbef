#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temporary_folder.h"

namespace qm {

/// A fresh database for servers of a test. When `QUILLMOSS_TEST_DATABASE` is the address of a PostgreSQL server (a
/// URL without a database name, as scripts/test_postgres.sh gives), a new database there that goes with this;
/// otherwise an SQLite file in a temporary folder.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// For `--database`.
    const std::string& url() const { return address; }
    /// Whether the tests run on PostgreSQL.
    static bool onPostgres();

private:
    TemporaryFolder folder;
    std::string name;
    std::string address;
};

/// The least that a host can make a password hash cost. A server of a test hashes at that unless its arguments set a
/// `--password-memory` of their own, as the tests of the hashing do: the others would spend most of their time there.
inline const std::vector<std::string> CHEAP_PASSWORDS = {"--password-memory", "1", "--password-passes", "1"};
/// The cost that a server hashes at when it is given none.
inline const std::vector<std::string> SHIPPED_PASSWORDS = {"--password-memory", "64", "--password-passes", "2"};

/// The real `quillmoss-server`, in a process of its own on a free loopback port, with a fresh data folder. When the
/// tests run on PostgreSQL, it has a database of its own there unless `extraArguments` name one. Its passwords are
/// `CHEAP_PASSWORDS` unless `extraArguments` set their cost.
class ServerProcess {
public:
    /// Returns once the server listens. An empty program is the `quillmoss-server` beside this one.
    explicit ServerProcess(std::vector<std::string> extraArguments = {}, std::filesystem::path program = {});
    /// One of several servers on one database.
    explicit ServerProcess(const TestDatabase& shared, std::vector<std::string> extraArguments = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { kill(); }

    std::uint16_t port() const { return listeningPort; }
    /// For `NetworkOptions::server`.
    std::string address() const;
    const std::filesystem::path& dataFolder() const { return folder.path(); }

    /// Ends it without a goodbye, as a crash would.
    void kill();
    /// Starts it again on the same port and data.
    void restart();
    bool running();
    double processorSeconds() const;
    pid_t pid() const { return process; }
    std::size_t residentBytes() const;

private:
    std::unique_ptr<TestDatabase> ownDatabase;  // outlives the process, which `kill` ends first
    TemporaryFolder folder;
    std::vector<std::string> extraArguments;
    std::filesystem::path program;
    pid_t process = 0;
    std::uint16_t listeningPort = 0;
};

/// `arguments`, and room limits for the games and bots of a test, which all come from one address and come and go.
inline std::vector<std::string> withRoomsForTests(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.end(), {"--room-clients-per-address", "64", "--room-connects-per-address", "1000"});
    return arguments;
}

/// A `quillmoss-server` with nothing but the rooms of one region, which keeps nothing in its data folder.
class RegionServer : public ServerProcess {
public:
    explicit RegionServer(const std::string& region)
        : ServerProcess(withRoomsForTests({"--rooms-only", "--region", region})) {}
};

}  // namespace qm
