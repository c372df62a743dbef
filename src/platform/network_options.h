#pragma once

#include <filesystem>
#include <string>

namespace qm {

/// How the game reaches its server.
struct NetworkOptions {
    /// "HOST" or "HOST:PORT". Accounts are on that TCP port and rooms on the UDP port of the same number.
    std::string server = "localhost";
    /// The certificate that the server is trusted by; without one, the system's.
    std::filesystem::path caFile;
    /// Acts as a device without a network.
    bool offline = true;
    /// Every frame waits for the HTTP replies that are due, as a stepped clock needs. Never set for a player.
    bool lockstep = false;
};

}  // namespace qm
