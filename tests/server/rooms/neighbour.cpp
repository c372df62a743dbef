#include "neighbour.h"

#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <unistd.h>

namespace qm {
namespace {

constexpr double PATIENCE = 10;

void put32(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

/// A header with no connection and a send time, then the command: ask for a connection of two channels.
std::string connectionRequest(std::uint32_t id) {
    std::string bytes = {'\x8f', '\xff', 0, 1, '\x82', '\xff', 0, 1, 0, 0, '\xff', '\xff'};
    for (const std::uint32_t field : {1392u, 32768u, 2u, 0u, 0u, 5000u, 2u, 2u, id, 0u}) put32(bytes, field);
    return bytes;
}

}  // namespace

Neighbour::Neighbour(std::string address, std::uint16_t port, int most)
    : address(std::move(address)), port(port), endpoint(wire::Endpoint::open(most, this->address)) {
    if (!endpoint) throw std::runtime_error("cannot open an endpoint on " + this->address);
}

int Neighbour::connect(int count, double seconds) {
    for (int added = 0; added < count; ++added) {
        if (const std::optional<int> peer = endpoint->connect({"127.0.0.1", port})) asked.insert(*peer);
    }
    for (const double deadline = wire::steadySeconds() + seconds;
         wire::steadySeconds() < deadline && open.size() < asked.size();) {
        pump();
    }
    return static_cast<int>(open.size());
}

void Neighbour::settle(double seconds, const std::stop_token& stop) {
    const double deadline = wire::steadySeconds() + seconds;
    // With no time given, only what has come already: a test that keeps a hundred neighbours alive in turn would wait
    // a millisecond for each of them.
    do pump(seconds > 0 ? std::chrono::milliseconds(1) : std::chrono::milliseconds(0));
    while (wire::steadySeconds() < deadline && !stop.stop_requested());
    for (const int peer : asked) {
        if (!open.contains(peer)) endpoint->drop(peer);
    }
    asked = open;
}

void Neighbour::leave() {
    for (const int peer : asked) endpoint->drop(peer);
    endpoint->flush();
    asked.clear();
    open.clear();
}

void Neighbour::send(int peer, const wire::ClientMessage& message) {
    endpoint->send(peer, wire::encode(message).value());
}

void Neighbour::greet(int peer) {
    send(peer, wire::Hello{.gameVersion = "test"});
    await(peer, [](const wire::ServerMessage& message) { return std::holds_alternative<wire::Welcome>(message); });
}

int Neighbour::greetAll(double seconds) {
    for (const int peer : open) send(peer, wire::Hello{.gameVersion = "test"});
    int welcomed = 0;
    for (const double deadline = wire::steadySeconds() + seconds; wire::steadySeconds() < deadline;) {
        pump();
        for (auto& [peer, inbox] : inboxes) {
            welcomed += static_cast<int>(std::erase_if(inbox, [](const wire::ServerMessage& message) {
                return std::holds_alternative<wire::Welcome>(message);
            }));
        }
    }
    return welcomed;
}

int Neighbour::request(int peer, const wire::ClientMessage& roomRequest) {
    send(peer, roomRequest);
    const wire::ServerMessage answer = await(peer, [](const wire::ServerMessage& message) {
        return std::holds_alternative<wire::RoomJoined>(message) || std::holds_alternative<wire::RoomRefused>(message);
    });
    if (const auto* refusal = std::get_if<wire::RoomRefused>(&answer)) return refusal->code;
    return std::get<wire::RoomJoined>(answer).newcomer;
}

double Neighbour::answerTime(int peer) {
    const double start = wire::steadySeconds();
    send(peer, wire::TimeRequest{});
    await(peer, [](const wire::ServerMessage& message) { return std::holds_alternative<wire::TimeReply>(message); });
    return wire::steadySeconds() - start;
}

void Neighbour::pump(std::chrono::milliseconds patience) {
    endpoint->wait(patience);
    for (wire::Endpoint::Event& event : endpoint->exchange()) {
        using enum wire::Endpoint::Event::Kind;
        if (event.kind == Connected) open.insert(event.peer);
        if (event.kind == Disconnected) open.erase(event.peer), asked.erase(event.peer);
        if (event.kind != Received) continue;
        if (std::optional<wire::ServerMessage> message = wire::decodeServerMessage(event.bytes)) {
            inboxes[event.peer].push_back(std::move(*message));
        }
    }
}

wire::ServerMessage Neighbour::await(int peer, bool (*wanted)(const wire::ServerMessage&)) {
    std::deque<wire::ServerMessage>& inbox = inboxes[peer];
    for (const double deadline = wire::steadySeconds() + PATIENCE; wire::steadySeconds() < deadline; pump()) {
        if (const auto found = std::ranges::find_if(inbox, wanted); found != inbox.end()) {
            wire::ServerMessage message = std::move(*found);
            inbox.erase(found);
            return message;
        }
        if (!open.contains(peer)) throw std::runtime_error("the connection is closed");
    }
    throw std::runtime_error("the server did not answer in time");
}

void knock(std::uint16_t port, int requests, int addresses) {
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (int number = 0; number < addresses; ++number) {
        const std::uint32_t host = (127u << 24) + (3u << 16) + static_cast<std::uint32_t>(number) + 1;
        const sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(host)}};
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
            close(socket);
            throw std::runtime_error("cannot send from a loopback address");
        }
        for (int sent = number; sent < requests; sent += addresses) {
            const std::string bytes = connectionRequest(0x5eed0000u + static_cast<std::uint32_t>(sent));
            sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
        close(socket);
    }
}

}  // namespace qm
