/*
 * Binds a listening TCP socket to the loopback address and hands out the connections that arrive
 * there, while a separate helper plays the client's end for one message.
 */
#include "support/loopback_socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace qm {
namespace {

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

LoopbackSocket::LoopbackSocket() : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the kernel pick a free port. `getsockname` then writes the chosen one into the
    // same address, from which `number` is read.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(descriptor, generic, length) != 0 || listen(descriptor, 16) != 0 ||
        getsockname(descriptor, generic, &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    number = ntohs(address.sin_port);
}

LoopbackSocket::~LoopbackSocket() {
    close(descriptor);
}

int LoopbackSocket::accept() const {
    pollfd waiting{descriptor, POLLIN};
    // The poll limits the wait to 20,000 ms; `::accept` alone would block until somebody connects.
    return poll(&waiting, 1, 20'000) == 1 ? ::accept(descriptor, nullptr, nullptr) : -1;
}

void LoopbackSocket::blurt(std::uint16_t port, std::string_view bytes) {
    const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    if (connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    close(peer);
}

}  // namespace qm
