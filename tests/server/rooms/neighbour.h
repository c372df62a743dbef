#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <stop_token>

#include "platform/realtime/wire/endpoint.h"

namespace qm {

/// Connections to a rooms server from one loopback address of their own, with no game behind them: for trying what
/// one address may take, and what is left for the others. Its waits are bounded, and throw when they run out.
class Neighbour {
public:
    Neighbour(std::string address, std::uint16_t port, int most = 4);

    /// Asks for that many more connections, and waits up to that long for them. Returns how many are open then.
    int connect(int count, double seconds);
    /// Waits that long, taking what arrives; with none, takes what has arrived. The connections that the server has not
    /// taken by then are given up.
    void settle(double seconds, const std::stop_token& stop = {});
    /// Drops every connection.
    void leave();
    const std::set<int>& peers() const { return open; }

    void send(int peer, const wire::ClientMessage& message);
    /// Says hello, and returns once the server has answered.
    void greet(int peer);
    /// Says hello on every connection, and waits that long for the answers. Returns how many came: a connection that
    /// the server has given up while it was being opened looks open from here for a while.
    int greetAll(double seconds);
    /// The player's number in the room, or the `RoomError`.
    int request(int peer, const wire::ClientMessage& roomRequest);
    /// Seconds until the server answers the time request.
    double answerTime(int peer);

private:
    /// Waits up to `patience` for something to arrive, and takes all that has.
    void pump(std::chrono::milliseconds patience = std::chrono::milliseconds(1));
    wire::ServerMessage await(int peer, bool (*wanted)(const wire::ServerMessage&));

    std::string address;
    std::uint16_t port;
    std::unique_ptr<wire::Endpoint> endpoint;
    std::set<int> asked;
    std::set<int> open;
    std::map<int, std::deque<wire::ServerMessage>> inboxes;
};

/// Sends requests for a connection as the server's own library writes them, and never answers. From `addresses`
/// loopback addresses in turn, each its own, which begin at 127.3.0.1.
void knock(std::uint16_t port, int requests, int addresses);

}  // namespace qm
