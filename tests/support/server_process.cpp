/*
 * Runs the real server as a child process for a test, on a database that is made for it and
 * dropped afterwards. `restart` kills any running child, starts the program with the same data
 * folder and arguments, and blocks until the server has printed its port. When the environment
 * names a PostgreSQL server, each `TestDatabase` is a new database there, and otherwise an SQLite
 * file in a temporary folder.
 */
#include "support/server_process.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/files.h"

namespace qm {
namespace {

/// Reads up to the line in which the server names its port.
std::uint16_t readPort(int output) {
    std::string line;
    // Reads one byte at a time, so nothing after the port's line is taken from the pipe. The
    // number ends at the first character that is not a digit: "port=4000 ready" gives 4000. If the
    // output ends first, the server has failed to start.
    for (char letter = 0; read(output, &letter, 1) == 1;) {
        line += letter;
        if (letter != '\n') continue;
        if (const std::size_t at = line.find("port="); at != std::string::npos) return std::stoi(line.substr(at + 5));
        line.clear();
    }
    throw std::runtime_error("the server did not start");
}

const char* postgresServer() {
    const char* address = std::getenv("QUILLMOSS_TEST_DATABASE");
    return address && std::string_view(address).starts_with("postgresql://") ? address : nullptr;
}

/// The server's address with a database name in it.
std::string withDatabase(const std::string& server, const std::string& name) {
    // The name goes before any query: "host/?x=1" becomes "host/name?x=1". Without a query the
    // whole address counts as the start.
    const std::size_t query = std::min(server.find('?'), server.size());
    std::string start = server.substr(0, query);
    if (start.ends_with('/')) start.pop_back();
    return start + '/' + name + server.substr(query);
}

/// Runs one statement of the tests' own in the server's maintenance database.
void administer(const std::string& statement) {
    const std::string server = postgresServer();
    // The first "dbname" is expanded as a whole connection string, and the second then replaces
    // only the database in it.
    const char* keywords[] = {"dbname", "dbname", nullptr};
    const char* values[] = {server.c_str(), "postgres", nullptr};
    PGconn* connection = PQconnectdbParams(keywords, values, 1);
    PGresult* result = PQstatus(connection) == CONNECTION_OK ? PQexec(connection, statement.c_str()) : nullptr;
    const bool done = result && PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied here because the message belongs to the connection, which is about to be freed.
    const std::string problem = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!done) throw std::runtime_error("the test database: " + problem);
}

}  // namespace

TestDatabase::TestDatabase() {
    if (!postgresServer()) {
        address = "sqlite:" + (folder.path() / "accounts.db").string();
        return;
    }
    static std::atomic<int> made = 0;
    // The process id keeps apart tests that run at the same time, and the counter the databases
    // within one process, as in quillmoss_test_4711_2.
    name = fmt::format("quillmoss_test_{}_{}", getpid(), ++made);
    administer("CREATE DATABASE " + name);
    address = withDatabase(postgresServer(), name);
}

TestDatabase::~TestDatabase() {
    // The name stays empty for SQLite, whose file lies in the temporary folder.
    if (name.empty()) return;
    try {
        // FORCE ends sessions that are still open, which would otherwise make the drop fail. An
        // exception must not leave a destructor, so a failure is dropped.
        administer("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    } catch (const std::exception&) {  // the throw-away server goes with all of them
    }
}

bool TestDatabase::onPostgres() {
    return postgresServer() != nullptr;
}

ServerProcess::ServerProcess(std::vector<std::string> extraArguments, std::filesystem::path program)
    : extraArguments(std::move(extraArguments)),
      program(program.empty() ? programFolder() / "quillmoss-server" : std::move(program)) {
    // A test that passes its own "--database" keeps it. The member is meant here, as the parameter
    // of the same name has been moved from.
    if (TestDatabase::onPostgres() &&
        std::ranges::find(this->extraArguments, "--database") == this->extraArguments.end()) {
        ownDatabase = std::make_unique<TestDatabase>();
        this->extraArguments.insert(this->extraArguments.end(), {"--database", ownDatabase->url()});
    }
    restart();
}

ServerProcess::ServerProcess(const TestDatabase& shared, std::vector<std::string> extraArguments)
    : extraArguments(std::move(extraArguments)), program(programFolder() / "quillmoss-server") {
    this->extraArguments.insert(this->extraArguments.end(), {"--database", shared.url()});
    restart();
}

std::string ServerProcess::address() const {
    return fmt::format("127.0.0.1:{}", listeningPort);
}

void ServerProcess::restart() {
    kill();
    // After the first start `listeningPort` holds the port that the server named, so a restart
    // asks for the same one.
    std::vector<std::string> words = {program, "--data-dir", folder.path(), "--port", std::to_string(listeningPort)};
    if (std::ranges::find(extraArguments, "--password-memory") == extraArguments.end()) {
        words.insert(words.end(), CHEAP_PASSWORDS.begin(), CHEAP_PASSWORDS.end());
    }
    words.insert(words.end(), extraArguments.begin(), extraArguments.end());
    // These pointers lead into the strings of `words`, which must not change before `execv`.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    // Both ends close by themselves in the new program. Only the copy that `dup2` makes as
    // standard output stays open.
    if (pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
        dup2(output[1], STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        // Leaves without running the exit handlers inherited from the test. The pipe closes, and
        // `readPort` throws in the parent.
        _exit(127);
    }
    // While the parent held the writing end, a server that died early would never bring the output
    // to an end, and `readPort` would block.
    close(output[1]);
    listeningPort = readPort(output[0]);
    close(output[0]);
}

void ServerProcess::kill() {
    if (process <= 0) return;
    ::kill(process, SIGKILL);
    // Collects the ended child, so that no zombie remains and its port and files are released
    // before a restart.
    waitpid(process, nullptr, 0);
    process = 0;
}

bool ServerProcess::running() {
    // `waitpid` gives 0 while the child runs. Anything else means that it is gone, and the id is
    // cleared so that `kill` cannot hit a later process with the same number.
    if (process > 0 && waitpid(process, nullptr, WNOHANG) != 0) process = 0;
    return process > 0;
}

double ServerProcess::processorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) return 0;
    return used.tv_sec + used.tv_nsec * 1e-9;
}

std::size_t ServerProcess::residentBytes() const {
    std::size_t total = 0;
    std::size_t resident = 0;
    // The second number in statm is the resident size in pages: 2560 pages of 4096 bytes are
    // 10485760 bytes.
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace qm
