#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/core/log.h"
#include "server/accounts/account_server.h"
#include "server/rooms/room_server.h"
#include "server/server_options.h"

namespace {

std::atomic<bool> stopRequested = false;

/// Both halves of the server, on one port number.
struct Services {
    explicit Services(const qm::ServerOptions& options) : rooms(options), accounts(options, rooms.port()) {}

    qm::RoomServer rooms;
    qm::AccountServer accounts;
};

/// A free UDP port may be a taken TCP port, so a server that is left to choose tries several.
std::unique_ptr<Services> startServices(const qm::ServerOptions& options) {
    for (int attemptsLeft = options.port == 0 ? 20 : 1;;) {
        try {
            return std::make_unique<Services>(options);
        } catch (const qm::ListenError&) {
            if (--attemptsLeft == 0) throw;
        }
    }
}

std::filesystem::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::filesystem::path(data) / "quillmoss-server";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quillmoss-server";
}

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
    parser.add_option("--region", options.region, "The region that this server stands in")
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
        .add_option("--trust-proxy", options.trustedProxies,
                    "A load balancer whose connections to accounts begin with a PROXY protocol header; may be repeated")
        ->type_name("ADDRESS");
    CLI::Option* certificate =
        parser.add_option("--cert", options.certificate, "The certificate for accounts")->check(CLI::ExistingFile);
    parser.add_option("--key", options.key, "That certificate's private key")
        ->check(CLI::ExistingFile)
        ->needs(certificate);
    certificate->needs("--key");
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
    CLI11_PARSE(parser, argc, argv);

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

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = true; });
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const std::unique_ptr<Services> services = startServices(options);
        // Scripts and tests wait for this line.
        fmt::print("listening on {} port={}\n", options.listen, services->rooms.port());
        std::fflush(stdout);
        while (!stopRequested) services->rooms.serve();
        return 0;
    } catch (const std::exception& problem) {
        qm::logError("{}", problem.what());
        return 1;
    }
}
