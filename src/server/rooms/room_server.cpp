#include "server/rooms/room_server.h"

#include <random>
#include <thread>

#include <fmt/format.h>

#include "server/rooms/filter.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

/// What arrives within one tick leaves together, in fewer datagrams and with fewer walks over the connections.
constexpr auto TICK = 4ms;
constexpr auto IDLE_WAIT = 20ms;

constexpr double SWEEP_PERIOD = 0.25;
constexpr double HELLO_TIMEOUT = 10;
constexpr std::size_t LARGEST_BACKLOG = 16384;

// Charged to a client's allowance on top of a message's size.
constexpr double MESSAGE_COST = 48;
constexpr double SEARCH_COST = 16 << 10;

}  // namespace

RoomServer::RoomServer(const ServerOptions& options)
    : endpoint(wire::Endpoint::listen({options.listen, options.port}, wire::Endpoint::LARGEST_CAPACITY)),
      region(parseEnum<RegionCode>(options.region).value_or(RegionCode::none)),
      names(std::random_device()()) {
    if (!endpoint) throw ListenError(fmt::format("cannot listen on {}, UDP port {}", options.listen, options.port));
}

void RoomServer::serve() {
    endpoint->wait(IDLE_WAIT);
    const auto tickStart = std::chrono::steady_clock::now();
    for (const wire::Endpoint::Event& event : endpoint->exchange()) take(event);
    if (now() >= lastSweep + SWEEP_PERIOD) dropStragglers();
    endpoint->flush();
    std::this_thread::sleep_until(tickStart + TICK);
}

void RoomServer::take(const wire::Endpoint::Event& event) {
    using enum wire::Endpoint::Event::Kind;
    const auto known = clients.find(event.peer);
    if (event.kind == Received) {
        if (known != clients.end()) receive(known->second, event.bytes);
        return;
    }
    if (known != clients.end()) {
        leave(known->second);
        clients.erase(known);
    }
    if (event.kind == Connected) clients[event.peer] = {event.peer, now()};
}

void RoomServer::receive(Client& client, std::string_view bytes) {
    std::optional<wire::ClientMessage> message = wire::decodeClientMessage(bytes);
    const bool isSearch = message && std::holds_alternative<wire::JoinRandomRoom>(*message);
    const double cost = static_cast<double>(bytes.size()) + (isSearch ? SEARCH_COST : MESSAGE_COST);
    if (!client.allowance.spend(cost, now())) return drop(client);

    if (!message || std::holds_alternative<wire::Hello>(*message) == client.gameVersion.has_value()) return;
    std::visit([&](auto& alternative) { handle(client, std::move(alternative)); }, *message);
}

void RoomServer::dropStragglers() {
    lastSweep = now();
    for (auto next = clients.begin(); next != clients.end();) {
        Client& client = (next++)->second;
        const bool neverGreeted = !client.gameVersion && lastSweep > client.connectedAt + HELLO_TIMEOUT;
        if (neverGreeted || endpoint->backlog(client.peer) > LARGEST_BACKLOG) drop(client);
    }
}

void RoomServer::drop(Client& client) {
    const int peer = client.peer;
    leave(client);
    clients.erase(peer);
    endpoint->drop(peer);
}

void RoomServer::handle(Client& client, wire::Hello hello) {
    client.gameVersion = std::move(hello.gameVersion);
    send(client, wire::Welcome{region, {hello.sentAt, now()}});
}

void RoomServer::handle(Client& client, wire::TimeRequest request) {
    send(client, wire::TimeReply{request.sentAt, now()});
}

void RoomServer::handle(Client& client, wire::CreateRoom request) {
    leave(client);
    if (request.name.empty()) request.name = fmt::format("{:016x}", names.next());
    const RoomKey key{*client.gameVersion, request.name};
    if (rooms.contains(key)) return refuse(client, RoomError::NAME_TAKEN, "A room with this name already exists");
    enter(client, rooms.emplace(key, Listing{Room(*endpoint, std::move(request))}).first->second.room);
}

void RoomServer::handle(Client& client, const wire::JoinRoom& request) {
    leave(client);
    const auto found = rooms.find({*client.gameVersion, request.name});
    if (found == rooms.end()) return refuse(client, RoomError::DOES_NOT_EXIST, "The room does not exist");
    if (found->second.room.full()) return refuse(client, RoomError::FULL, "The room is full");
    enter(client, found->second.room);
}

void RoomServer::handle(Client& client, const wire::JoinRandomRoom& request) {
    leave(client);
    const std::optional<Filter> filter = Filter::parse(request.filter);
    if (!filter) return refuse(client, RoomError::INVALID_REQUEST, "The filter is not valid");

    // The matching rooms take turns.
    Listing* chosen = nullptr;
    for (auto& [key, listing] : rooms) {
        if (chosen && chosen->lastOffer <= listing.lastOffer) continue;
        if (key.first == client.gameVersion && listing.room.offeredTo(request.lobby, *filter)) chosen = &listing;
    }
    if (!chosen) return refuse(client, RoomError::NO_MATCH, "No match found");
    chosen->lastOffer = ++offers;
    enter(client, chosen->room);
}

void RoomServer::handle(Client& client, wire::LeaveRoom) {
    leave(client);
}

template <class Content>
void RoomServer::handle(Client& client, Content content) {
    if (client.room) client.room->relay(client.player, std::move(content));
}

void RoomServer::enter(Client& client, Room& room) {
    client.room = &room;
    client.player = room.admit(client.peer);
}

void RoomServer::leave(Client& client) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->remove(client.player);
    if (room->empty()) rooms.erase({*client.gameVersion, room->name()});
}

void RoomServer::refuse(const Client& client, int code, std::string message) {
    send(client, wire::RoomRefused{code, std::move(message)});
}

void RoomServer::send(const Client& client, const wire::ServerMessage& message) {
    if (const auto packet = wire::encode(message)) endpoint->send(client.peer, *packet);
}

}  // namespace qm
