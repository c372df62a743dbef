#pragma once

#include <cstdint>

#include "server/server_options.h"

struct _ENetHost;

namespace qm {

/// The rooms half of the server. It does all its work inside `serve`, on the caller's thread.
class RoomServer {
public:
    /// Throws `ListenError` when the port is taken.
    explicit RoomServer(const ServerOptions& options);
    ~RoomServer();

    std::uint16_t port() const;
    /// Handles what has arrived, waiting a few milliseconds for it.
    void serve();

private:
    _ENetHost* host;
};

}  // namespace qm
