#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace qm {

/// Stands between clients and a local UDP port, and makes the way slow and unreliable in both directions. The server
/// sees each client at an address of its own.
class LossyProxy {
public:
    /// `delay` is in seconds, each way; `loss` is the share of datagrams that vanish.
    LossyProxy(std::uint16_t serverPort, double delay, float loss);
    ~LossyProxy();

    std::uint16_t port() const { return ownPort; }
    int datagramsLost() const { return lost; }

private:
    void relay(const std::stop_token& stop, std::uint16_t serverPort, double delay, float loss);

    int socket;
    std::uint16_t ownPort = 0;
    std::atomic<int> lost = 0;
    std::jthread worker;
};

}  // namespace qm
