/*
 * Reads the command line, then either copies one database into another and ends, or serves rooms,
 * accounts or both until a signal asks it to stop. `main` fills the options, `startServices`
 * builds a `Services` from them, trying again where the port was left open, and `Services::serve`
 * loops until `stopRequested` is set. Errors thrown on the way are logged and end the program with
 * 1.
 */
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "server/accounts/account_server.h"
#include "server/rooms/room_server.h"
#include "server/server_options.h"

namespace {

std::atomic<bool> stopRequested = false;

/// A TCP port that nothing listens on just now, for an accounts server that is left to choose. 0 when there is none.
std::uint16_t freeTcpPort(const std::string& address) {
    // Binding to port 0 makes the system pick a free port, which `getsockname` then tells. Only
    // the first address found is tried.
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), "0", &hints, &found) != 0) return 0;
    std::uint16_t port = 0;
    const int socket = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (socket >= 0 && bind(socket, found->ai_addr, found->ai_addrlen) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
        // Both families keep the port in the same place.
        port = ntohs(reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    }
    // Closing gives the port up again, since the accounts server has to bind it itself. Until it
    // does, another process can take it.
    if (socket >= 0) close(socket);
    freeaddrinfo(found);
    return port;
}

/// The halves of the server that it was asked for, on one port number.
class Services {
public:
    // Rooms come first because their port decides the accounts' one: with port 0, if rooms get UDP
    // 40000, accounts are started on TCP 40000. Without rooms it is the port asked for, or a free
    // TCP one for 0.
    explicit Services(const qm::ServerOptions& options) {
        if (!options.accountsOnly) rooms.emplace(options);
        if (options.roomsOnly) return;
        const std::uint16_t port = rooms               ? rooms->port()
                                   : options.port != 0 ? options.port
                                                       : freeTcpPort(options.listen);
        if (port == 0) throw qm::ListenError(fmt::format("cannot find a free TCP port on {}", options.listen));
        accounts.emplace(options, port);
        accountsPort = port;
    }

    std::uint16_t port() const { return rooms ? rooms->port() : accountsPort; }
    /// Until a stop is asked for.
    void serve() {
        // The flag is looked at between calls, so `rooms->serve()` has to return now and then for
        // a stop to be noticed. With accounts alone that takes about 20 milliseconds at most.
        while (!stopRequested) {
            if (rooms) {
                rooms->serve();
            } else {
                // The accounts half serves on threads of its own.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }

private:
    // Members are destroyed in reverse order, so accounts are taken down before rooms.
    std::optional<qm::RoomServer> rooms;
    std::optional<qm::AccountServer> accounts;
    std::uint16_t accountsPort = 0;
};

/// A free UDP port may be a taken TCP port, so a server that is left to choose tries several.
std::unique_ptr<Services> startServices(const qm::ServerOptions& options) {
    // A port that was named gets a single try, and its error goes straight to the caller. With 0,
    // a failed try drops its half-built `Services`, rooms included, so the next one starts with a
    // fresh choice of port; the twentieth failure is thrown on.
    for (int attemptsLeft = options.port == 0 ? 20 : 1;;) {
        try {
            return std::make_unique<Services>(options);
        } catch (const qm::ListenError&) {
            if (--attemptsLeft == 0) throw;
        }
    }
}

// A relative or empty `XDG_DATA_HOME` is passed over, as the XDG rules ask. Without `HOME` either,
// the folder lies below the working directory.
std::filesystem::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::filesystem::path(data) / "quillmoss-server";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quillmoss-server";
}

// The parser keeps references into `options`, which must therefore outlive the parsing.
// `capture_default_str` takes the values as they are now for the help text, so defaults have to be
// set before this call.
void describeOptions(CLI::App& parser, qm::ServerOptions& options) {
    parser.set_version_flag("--version", "Quillmoss server " QUILLMOSS_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "Where accounts are kept (default: the XDG data folder)")
        ->type_name("DIR");
    parser.add_option("--database", options.database, "sqlite:PATH or postgresql://... (default: in the data folder)")
        ->type_name("URL");
    parser.add_option("--listen", options.listen, "The local address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    parser.add_option("--port", options.port, "UDP for rooms and TCP for accounts; 0 picks a free one")
        ->capture_default_str();
    CLI::Option* region = parser.add_option("--region", options.region, "The region that this server's rooms stand in")
                              ->check(CLI::IsMember({"eu", "us", "asia", "jp", "au"}))
                              ->capture_default_str();
    parser
        .add_option("--room-clients-per-address", options.roomClientsPerAddress,
                    "Connections to rooms that one address may hold at once")
        ->check(CLI::Range(1, 4095))
        ->capture_default_str();
    parser
        .add_option("--room-connects-per-address", options.roomConnectsPerAddress,
                    "Connections to rooms that one address may open in 20 seconds")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    parser
        .add_option("--password-memory", options.passwordCost.mebibytes,
                    "The memory in MiB that hashing a password takes; a larger cost is harder to guess against")
        ->check(CLI::Range(1, 4096))
        ->capture_default_str();
    parser.add_option("--password-passes", options.passwordCost.passes, "The passes over that memory of each hash")
        ->check(CLI::Range(1, 16))
        ->capture_default_str();
    parser
        .add_option("--trust-proxy", options.trustedProxies,
                    "A load balancer whose connections to accounts begin with a PROXY protocol header; may be repeated")
        ->type_name("ADDRESS");
    CLI::Option* certificate =
        parser.add_option("--cert", options.certificate, "The certificate for accounts")->check(CLI::ExistingFile);
    CLI::Option* key = parser.add_option("--key", options.key, "That certificate's private key")
                           ->check(CLI::ExistingFile)
                           ->needs(certificate);
    // Named by its text, as the key's option did not exist yet when the certificate's was made.
    // With the key's own `needs`, either both are given or neither.
    certificate->needs("--key");
    CLI::Option* roomsOnly =
        parser.add_flag("--rooms-only", options.roomsOnly, "Only rooms, on UDP: no accounts, and nothing kept")
            ->excludes(certificate)
            ->excludes(key);
    // Since this and `--rooms-only` exclude each other, `Services` has at least one half to run.
    parser.add_flag("--accounts-only", options.accountsOnly, "Only accounts, on TCP: no rooms")
        ->excludes(roomsOnly)
        ->excludes(region);
}

}  // namespace

int main(int argc, char** argv) {
    qm::ServerOptions options;
    options.dataFolder = defaultDataFolder();
    CLI::App parser("The server for Quillmoss's online rooms and accounts.", "quillmoss-server");
    describeOptions(parser, options);
    std::vector<std::string> copy;
    parser
        .add_option("--copy-database", copy,
                    "Copies every account from one database into an empty one, with no server running, and checks the "
                    "copy")
        ->type_name("FROM TO")
        ->expected(2);
    // Returns from `main` here after `--help`, `--version` or arguments that do not parse.
    CLI11_PARSE(parser, argc, argv);

    // Empty means that the option was not given; otherwise `expected(2)` has made sure of both
    // entries. The copy runs before the signal handlers are set, so Ctrl-C ends it at once instead
    // of only setting a flag that nothing here reads.
    if (!copy.empty()) {
        try {
            const std::int64_t players = qm::copyDatabase(copy[0], copy[1]);
            fmt::print("copied and checked {} players\n", players);
            return 0;
        } catch (const std::exception& problem) {
            qm::logError("The copy failed: {}", problem.what());
            return 1;
        }
    }

    // The handler does nothing but set the flag, since little else is allowed inside one. It is in
    // place before the services start, so a stop asked for meanwhile is seen as soon as `serve`
    // begins. With SIGPIPE ignored, writing to a connection that the other side closed fails with
    // an error and does not end the process.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = true; });
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const std::unique_ptr<Services> services = startServices(options);
        // Scripts and tests wait for this line.
        fmt::print("listening on {} port={}\n", options.listen, services->port());
        // Output to a pipe or file is buffered, so without this a waiting script would not see the
        // line while the server runs.
        std::fflush(stdout);
        services->serve();
        return 0;
    } catch (const std::exception& problem) {
        qm::logError("{}", problem.what());
        return 1;
    }
}
