/*
 * Relays UDP datagrams between clients and a server on loopback, dropping some by chance and
 * holding the rest in a queue until their delay has passed. One worker thread does all of this in
 * `relay`, which owns the queue and the sockets that face the server. The constructor binds the
 * socket that faces the clients before it starts the thread, and the destructor ends the thread
 * before it closes that socket.
 */
#include "support/lossy_proxy.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "platform/core/random.h"
#include "platform/realtime/wire/endpoint.h"

namespace qm {
namespace {

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

LossyProxy::LossyProxy(std::uint16_t serverPort, double delay, float loss) : socket(::socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in own = loopback(0);
    socklen_t size = sizeof own;
    if (bind(socket, generic(own), size) != 0 || getsockname(socket, generic(own), &size) != 0) {
        throw std::runtime_error("the proxy has no socket");
    }
    ownPort = ntohs(own.sin_port);
    // Started last, because `relay` reads `ownPort` as the seed of its dice.
    worker = std::jthread([=, this](const std::stop_token& stop) { relay(stop, serverPort, delay, loss); });
}

LossyProxy::~LossyProxy() {
    // Assigning an empty `jthread` requests a stop and joins the old one, so `relay` is done with
    // the socket before it is closed.
    worker = {};
    close(socket);
}

void LossyProxy::relay(const std::stop_token& stop, std::uint16_t serverPort, double delay, float loss) {
    struct Datagram {
        double due;
        int from;  // the socket to send it from
        sockaddr_in to;
        std::string bytes;
    };
    // Each client reaches the server from a socket of its own, as it would from its own address.
    struct Client {
        sockaddr_in address;
        int upstream;
    };
    std::deque<Datagram> underway;
    std::vector<Client> clients;
    const sockaddr_in server = loopback(serverPort);
    Random dice(ownPort);
    const auto upstreamFor = [&](const sockaddr_in& address) {
        for (const Client& client : clients) {
            if (client.address.sin_port == address.sin_port &&
                client.address.sin_addr.s_addr == address.sin_addr.s_addr) {
                return client.upstream;
            }
        }
        // Bound by its first datagram.
        const int upstream = ::socket(AF_INET, SOCK_DGRAM, 0);
        clients.push_back({address, upstream});
        return upstream;
    };

    while (!stop.stop_requested()) {
        // Slot 0 is the clients' side and slot n the upstream socket of `clients[n - 1]`, so
        // entries must keep their order. The list is rebuilt in each round because a datagram from
        // a new address adds a client.
        std::vector<pollfd> waiting{{socket, POLLIN, 0}};
        for (const Client& client : clients) waiting.push_back({client.upstream, POLLIN, 0});
        // The wait ends after 1 ms even without traffic, so that datagrams that fall due and a
        // request to stop are noticed.
        if (poll(waiting.data(), waiting.size(), 1) > 0) {
            for (std::size_t index = 0; index < waiting.size(); ++index) {
                if (!(waiting[index].revents & POLLIN)) continue;
                char bytes[2048];
                sockaddr_in from{};
                socklen_t size = sizeof from;
                const ssize_t count = recvfrom(waiting[index].fd, bytes, sizeof bytes, 0, generic(from), &size);
                const bool isAnswer = index > 0;
                // An empty datagram or a failed receive counts as lost too.
                if (count <= 0 || dice.value() < loss) {
                    ++lost;
                } else if (isAnswer) {
                    underway.push_back(
                        {wire::steadySeconds() + delay, socket, clients[index - 1].address, {bytes, bytes + count}});
                } else {
                    underway.push_back(
                        {wire::steadySeconds() + delay, upstreamFor(from), server, {bytes, bytes + count}});
                }
            }
        }
        // All datagrams have the same delay, so the queue is in order of `due` and looking at its
        // front is enough. With a delay of 0.05, one received at 10.00 leaves in the first round
        // from 10.05 on.
        for (; !underway.empty() && underway.front().due <= wire::steadySeconds(); underway.pop_front()) {
            Datagram& next = underway.front();
            sendto(next.from, next.bytes.data(), next.bytes.size(), 0, generic(next.to), sizeof next.to);
        }
    }
    for (const Client& client : clients) close(client.upstream);
}

}  // namespace qm
