#include "support/lossy_proxy.h"

#include <deque>
#include <stdexcept>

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
    worker = std::jthread([=, this](const std::stop_token& stop) { relay(stop, serverPort, delay, loss); });
}

LossyProxy::~LossyProxy() {
    worker = {};
    close(socket);
}

void LossyProxy::relay(const std::stop_token& stop, std::uint16_t serverPort, double delay, float loss) {
    struct Datagram {
        double due;
        sockaddr_in to;
        std::string bytes;
    };
    std::deque<Datagram> underway;
    const sockaddr_in server = loopback(serverPort);
    sockaddr_in client{};
    Random dice(ownPort);

    while (!stop.stop_requested()) {
        if (pollfd waiting{socket, POLLIN, 0}; poll(&waiting, 1, 1) > 0) {
            char bytes[2048];
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t count = recvfrom(socket, bytes, sizeof bytes, 0, generic(from), &size);
            const bool isAnswer = from.sin_port == server.sin_port;
            if (!isAnswer) client = from;
            if (count <= 0 || dice.value() < loss) {
                ++lost;
            } else {
                underway.push_back({wire::steadySeconds() + delay, isAnswer ? client : server, {bytes, bytes + count}});
            }
        }
        for (; !underway.empty() && underway.front().due <= wire::steadySeconds(); underway.pop_front()) {
            Datagram& next = underway.front();
            sendto(socket, next.bytes.data(), next.bytes.size(), 0, generic(next.to), sizeof next.to);
        }
    }
}

}  // namespace qm
