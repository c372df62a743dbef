#pragma once

#include <cstdint>
#include <string_view>

namespace qm {

/// Listens on a free TCP port of this machine. Left alone, it is a server that never says a word.
class LoopbackSocket {
public:
    LoopbackSocket();
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket();

    std::uint16_t port() const { return number; }
    /// The descriptor of the next connection; -1 after 20 seconds.
    int accept() const;

    /// Connects to a port, sends the bytes and hangs up.
    static void blurt(std::uint16_t port, std::string_view bytes);

private:
    int descriptor;
    std::uint16_t number = 0;
};

}  // namespace qm
