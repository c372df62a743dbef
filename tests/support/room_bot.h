#pragma once

#include <functional>
#include <stdexcept>

#include "platform/realtime/link.h"

namespace qm {

/// A connection to a rooms server with no game behind it, which says whatever a test wants said. Its waits are in real
/// time, and throw when they run out.
class RoomBot {
public:
    /// Returns once the server has welcomed it.
    explicit RoomBot(std::uint16_t port, const std::string& gameVersion = "test");

    void send(const wire::ClientMessage& message) { link.send(wire::encode(message).value()); }
    void sendBytes(std::string bytes) { link.send({std::move(bytes)}); }

    /// The player's number in the room, or the `RoomError`.
    int request(const wire::ClientMessage& roomRequest);
    /// The oldest message of that kind that has not been taken.
    template <class Message>
    Message take() {
        return std::get<Message>(takeFirst([](const auto& held) { return std::holds_alternative<Message>(held); }));
    }
    /// False once the server has dropped it.
    bool connected() { return link.receive(inbox); }
    const wire::RoomJoined& room() const { return joined; }

private:
    wire::ServerMessage takeFirst(const std::function<bool(const wire::ServerMessage&)>& wanted);

    Link link;
    std::deque<wire::ServerMessage> inbox;
    wire::RoomJoined joined;
};

}  // namespace qm
