#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/realtime/wire/address.h"
#include "platform/realtime/wire/messages.h"

namespace qm::wire {

/// Seconds on a clock that only runs forwards, whatever the game's own time does.
double steadySeconds();

/// What a listening endpoint lets one IPv4 address have, so that no address can crowd out the others.
struct Admission {
    /// Connections at once, counting those still being opened.
    int perAddress = 4;
    /// New connections in `window` seconds, which are let in at an even rate once spent.
    int connects = 5;
    double window = 20;
};

/// A UDP socket with its connections, each known by a slot below the endpoint's capacity. Use it from one thread.
class Endpoint {
public:
    struct Event {
        enum class Kind { Connected, Received, Disconnected };

        Kind kind;
        int peer;
        std::string bytes;
    };

    /// A connection whose opening is not completed within this long is forgotten, in seconds.
    static constexpr double OPENING_LIFETIME = 3;
    /// A connected peer from which nothing has come for longer than this is given up, with a `Disconnected` event.
    static constexpr std::chrono::milliseconds TIMEOUT{1500};
    /// Each side sends at least this often, something of its own or a word that says nothing, so that a line that
    /// loses many datagrams still never stays silent for a `TIMEOUT`.
    static constexpr std::chrono::milliseconds KEEP_ALIVE{100};
    static constexpr int LARGEST_CAPACITY = 4095;

    /// For outgoing connections, from the local address `from` when one is given. Null when the system has no socket
    /// to give or the address is not this machine's.
    static std::unique_ptr<Endpoint> open(int capacity, const std::string& from = {});
    /// Port 0 picks a free one. Null when the address is unknown or taken.
    static std::unique_ptr<Endpoint> listen(const ServerAddress& address, int capacity, Admission admission = {});
    ~Endpoint();

    std::uint16_t port() const;
    /// Blocks while the host's name is looked up; nothing when that fails.
    std::optional<int> connect(const ServerAddress& address);
    /// Ends a connection at once, with one word of goodbye. No event follows here.
    void drop(int peer);

    /// Queues it until the next `exchange` or `flush`.
    void send(int peer, const Packet& packet);
    void flush();
    /// Sends what is queued, takes in what has arrived, keeps the connections alive, and gives up the silent ones.
    std::vector<Event> exchange();
    /// Returns when something has arrived, when the descriptor `alarm` can be read, or at the limit.
    void wait(std::chrono::milliseconds limit, int alarm = -1) const;

    /// The pieces that are held for a peer: those it has not acknowledged, and its own that wait for an earlier one.
    std::size_t backlog(int peer) const;
    /// The peer's IPv4 address, in host order.
    std::uint32_t addressOf(int peer) const;
    /// Since the start, with the UDP and IP headers.
    std::uint64_t bytesReceived() const;

private:
    struct Host;

    explicit Endpoint(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host;
};

}  // namespace qm::wire
