#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temporary_folder.h"

namespace qm {

/// A TCP load balancer from the system's packages (haproxy), in its own process, in front of account servers on
/// loopback ports. It begins each connection to them with a binary PROXY header, and moves on to the next server when
/// one does not take a connection.
class LoadBalancer {
public:
    /// The address from which it reaches the servers, for their `--trust-proxy`.
    static constexpr char ADDRESS[] = "127.0.0.9";

    /// The options of a server behind it. The servers must show the players one certificate: give each the data
    /// folder of the first, which makes its own.
    static std::vector<std::string> serverOptions(const std::filesystem::path& certificateFolder = {});

    enum class Choice {
        /// Each new connection goes to the next server.
        roundRobin,
        /// All go to the first server that is up, in the order given.
        firstUp,
    };

    /// Returns once it listens; throws when it cannot start.
    explicit LoadBalancer(const std::vector<std::uint16_t>& servers, Choice choice = Choice::roundRobin);
    LoadBalancer(const LoadBalancer&) = delete;
    LoadBalancer& operator=(const LoadBalancer&) = delete;
    ~LoadBalancer();

    std::uint16_t port() const { return listeningPort; }
    /// For `NetworkOptions::server`.
    std::string address() const;

private:
    TemporaryFolder folder;
    std::uint16_t listeningPort;
    pid_t process = 0;
};

}  // namespace qm
