#include "server/rooms/room_server.h"

#include <enet/enet.h>

namespace qm {

RoomServer::RoomServer(const ServerOptions& options) {
    ENetAddress address{0, options.port};
    enet_address_set_host(&address, options.listen.c_str());
    host = enet_host_create(&address, 1, 1, 0, 0);
    if (!host) throw ListenError("cannot listen on UDP port " + std::to_string(options.port));
}

RoomServer::~RoomServer() {
    enet_host_destroy(host);
}

std::uint16_t RoomServer::port() const {
    return host->address.port;
}

// TODO(server): rooms.
void RoomServer::serve() {
    ENetEvent event;
    enet_host_service(host, &event, 20);
}

}  // namespace qm
