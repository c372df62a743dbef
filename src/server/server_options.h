#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/realtime/wire/address.h"
#include "server/accounts/hashing.h"

namespace qm {

/// What `quillmoss-server` was started with.
struct ServerOptions {
    std::filesystem::path dataFolder;
    /// `sqlite:PATH` or `postgresql://...`; empty for `accounts.db` in the data folder.
    std::string database;
    /// The local address to listen on.
    std::string listen = "127.0.0.1";
    /// Rooms use this UDP port and accounts the TCP port of the same number. 0 picks a free one.
    std::uint16_t port = DEFAULT_SERVER_PORT;
    std::string region = "eu";
    std::filesystem::path certificate;
    std::filesystem::path key;
    /// Load balancers whose connections name the player's address in a PROXY protocol header.
    std::vector<std::string> trustedProxies;
    /// Connections to rooms that one address may hold at once, and open in 20 seconds.
    int roomClientsPerAddress = 4;
    int roomConnectsPerAddress = 5;
    /// Of each password that accounts hash.
    PasswordCost passwordCost;
    /// Only rooms: no data folder, no database, no TCP port.
    bool roomsOnly = false;
    /// Only accounts: no UDP port, and so no region.
    bool accountsOnly = false;
};

/// Thrown by a part of the server that cannot listen where it was told to.
class ListenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qm
