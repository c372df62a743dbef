/*
 * Runs the room service as a single-threaded loop: `serve` takes the endpoint's events, `receive`
 * charges and decodes each message, and a `handle` overload answers it or passes it to the
 * client's room. Each room sits in `rooms` and is indexed by a pointer in `offers`, whose key must
 * change together with the listing's `lastOffer`. Clients point into `rooms` as well, and the last
 * one to leave a room closes it.
 */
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
// Against the 131072 bytes that a client regains each second, this allows fewer than eight
// searches a second in the long run.
constexpr double SEARCH_COST = 16 << 10;
/// For each room that a random join looks at, and each comparison it makes there. Quick play makes a few dozen in
/// each open room.
constexpr double WORK_COST = 4;
/// However long the filter and however many the rooms, a random join gives up after this much work.
constexpr std::size_t MOST_SEARCH_WORK = 1 << 15;
constexpr double CONNECTS_WINDOW = 20;

}  // namespace

// An unknown region becomes `none`. With 4 clients per address the household share is 2; with 1 it
// is raised from 0.5 to 1, so that a lone client can use its full allowance.
RoomServer::RoomServer(const ServerOptions& options)
    : endpoint(
          wire::Endpoint::listen({options.listen, options.port}, wire::Endpoint::LARGEST_CAPACITY,
                                 {options.roomClientsPerAddress, options.roomConnectsPerAddress, CONNECTS_WINDOW})),
      region(parseEnum<RegionCode>(options.region).value_or(RegionCode::none)),
      names(std::random_device()()),
      householdShare(std::max(1.0, options.roomClientsPerAddress / 2.0)) {
    if (!endpoint) throw ListenError(fmt::format("cannot listen on {}, UDP port {}", options.listen, options.port));
}

void RoomServer::serve() {
    endpoint->wait(IDLE_WAIT);
    const auto tickStart = std::chrono::steady_clock::now();
    for (const wire::Endpoint::Event& event : endpoint->exchange()) take(event);
    if (now() >= lastSweep + SWEEP_PERIOD) dropStragglers();
    endpoint->flush();
    // The tick is counted from after the wait. Work of 1 ms leaves 3 ms to sleep, and work of 6 ms
    // leaves none.
    std::this_thread::sleep_until(tickStart + TICK);
}

void RoomServer::take(const wire::Endpoint::Event& event) {
    using enum wire::Endpoint::Event::Kind;
    const auto known = clients.find(event.peer);
    if (event.kind == Received) {
        // A peer may be unknown here because an earlier event of the same batch got it dropped.
        if (known != clients.end()) receive(known->second, event.bytes);
        return;
    }
    // A new connection under a known peer number also ends the old record first.
    if (known != clients.end()) forget(known);
    if (event.kind == Connected) welcome(event.peer);
}

void RoomServer::welcome(int peer) {
    const Client client{peer, endpoint->addressOf(peer), now()};
    ++householdOf(client).clients;
    clients.insert_or_assign(peer, client);
}

void RoomServer::forget(std::map<int, Client>::iterator client) {
    leave(client->second);
    --householdOf(client->second).clients;
    clients.erase(client);
}

bool RoomServer::spend(Client& client, double cost) {
    // When the client's own allowance does not reach, the household's is left untouched.
    return client.allowance.spend(cost, now()) && householdOf(client).allowance.spend(cost, now());
}

RoomServer::Household& RoomServer::householdOf(const Client& client) {
    return households.try_emplace(client.address, Household{Allowance(householdShare)}).first->second;
}

void RoomServer::receive(Client& client, std::string_view bytes) {
    std::optional<wire::ClientMessage> message = wire::decodeClientMessage(bytes);
    const bool isSearch = message && std::holds_alternative<wire::JoinRandomRoom>(*message);
    const double cost = static_cast<double>(bytes.size()) + (isSearch ? SEARCH_COST : MESSAGE_COST);
    // `drop` destroys the client, so nothing may use it afterwards.
    if (!spend(client, cost)) return drop(client);

    // Ignores a second hello (true == true) and anything else before the first (false == false).
    // The handlers below rely on this when they dereference `gameVersion`.
    if (!message || std::holds_alternative<wire::Hello>(*message) == client.gameVersion.has_value()) return;
    std::visit([&](auto& alternative) { handle(client, std::move(alternative)); }, *message);
}

void RoomServer::dropStragglers() {
    lastSweep = now();
    for (auto next = clients.begin(); next != clients.end();) {
        // Steps on before the client is handled, since `drop` erases its entry.
        Client& client = (next++)->second;
        const bool neverGreeted = !client.gameVersion && lastSweep > client.connectedAt + HELLO_TIMEOUT;
        if (neverGreeted || endpoint->backlog(client.peer) > LARGEST_BACKLOG) drop(client);
    }
    // A household outlives its last client until its allowance is full again, so reconnecting does
    // not renew it. With a share of 2, 524288 bytes spent take two seconds to return.
    std::erase_if(households, [&](auto& household) {
        return household.second.clients == 0 && household.second.allowance.whole(lastSweep);
    });
}

void RoomServer::drop(Client& client) {
    // Copied because `forget` destroys the client.
    const int peer = client.peer;
    forget(clients.find(peer));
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
    enter(client, open(key, std::move(request)).room);
}

void RoomServer::handle(Client& client, const wire::JoinRoom& request) {
    // Leaving comes first even if the join is then refused. A client alone in the room it asks for
    // closes it here, and is told that it does not exist.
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

    // The matching rooms take turns: the one that was offered least lately comes first.
    const std::string& version = *client.gameVersion;
    Listing* chosen = nullptr;
    std::size_t work = 0;
    // Keys sort by version, lobby, last offer and name, so a lobby's rooms lie side by side. Those
    // not yet offered, at 0, come first.
    for (auto next = offers.lower_bound({version, request.lobby, 0, {}});
         !chosen && next != offers.end() && work < MOST_SEARCH_WORK; ++next) {
        if (std::get<0>(next->first) != version || std::get<1>(next->first) != request.lobby) break;
        ++work;
        if (next->second->room.offeredTo(*filter, work)) chosen = next->second;
    }
    // Known only after the search, so it may run into debt, and a message sent before that is
    // refilled gets the client dropped. 32768 units of work cost 131072, one second of a client's
    // refill.
    const double cost = static_cast<double>(work) * WORK_COST;
    client.allowance.charge(cost, now());
    householdOf(client).allowance.charge(cost, now());
    if (!chosen) return refuse(client, RoomError::NO_MATCH, "No match found");

    const RoomKey key{version, chosen->room.name()};
    // The entry must be taken out under its old key before `lastOffer` changes, or it would not be
    // found. If rooms stand at 3 and 5 and the first is chosen, it moves to 6 and the next search
    // starts with the other.
    auto offer = offers.extract(offerKey(key, *chosen));
    chosen->lastOffer = ++offersMade;
    offer.key() = offerKey(key, *chosen);
    offers.insert(std::move(offer));
    enter(client, chosen->room);
}

void RoomServer::handle(Client& client, wire::LeaveRoom) {
    leave(client);
}

template <class Content>
void RoomServer::handle(Client& client, Content content) {
    // Messages without a `handle` of their own end up here, and are ignored outside a room.
    if (client.room) client.room->relay(client.player, std::move(content));
}

RoomServer::Listing& RoomServer::open(const RoomKey& key, wire::CreateRoom request) {
    // The caller has made sure that the key is new. Map entries keep their address, so `offers`
    // and `Client::room` may point to this one until `close`.
    Listing& listing = rooms.emplace(key, Listing{Room(*endpoint, std::move(request))}).first->second;
    offers.emplace(offerKey(key, listing), &listing);
    return listing;
}

void RoomServer::close(std::map<RoomKey, Listing>::iterator listing) {
    // Goes first, since the key is built from the listing that the next line destroys.
    offers.erase(offerKey(listing->first, listing->second));
    rooms.erase(listing);
}

RoomServer::OfferKey RoomServer::offerKey(const RoomKey& key, const Listing& listing) const {
    return {key.first, listing.room.lobby(), listing.lastOffer, key.second};
}

void RoomServer::enter(Client& client, Room& room) {
    client.room = &room;
    client.player = room.admit(client.peer);
}

void RoomServer::leave(Client& client) {
    // Cleared at once, so leaving twice does no harm, and no pointer remains to a room that may be
    // closed below.
    Room* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->remove(client.player);
    if (room->empty()) close(rooms.find({*client.gameVersion, room->name()}));
}

void RoomServer::refuse(const Client& client, int code, std::string message) {
    send(client, wire::RoomRefused{code, std::move(message)});
}

void RoomServer::send(const Client& client, const wire::ServerMessage& message) {
    if (const auto packet = wire::encode(message)) endpoint->send(client.peer, *packet);
}

}  // namespace qm
