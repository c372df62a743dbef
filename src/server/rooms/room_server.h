#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/core/random.h"
#include "server/rooms/allowance.h"
#include "server/rooms/room.h"
#include "server/server_options.h"

namespace qm {

/// The rooms half of the server: it greets clients, finds them a room, and drops those that ask too much. It does all
/// its work inside `serve`, on the caller's thread, and keeps nothing when it ends.
class RoomServer {
public:
    /// Throws `ListenError` when the port is taken.
    explicit RoomServer(const ServerOptions& options);

    std::uint16_t port() const { return endpoint->port(); }
    /// Handles what has arrived, waiting a few milliseconds for it.
    void serve();

private:
    struct Client {
        int peer = 0;
        std::uint32_t address = 0;
        double connectedAt = 0;
        Allowance allowance{};
        std::optional<std::string> gameVersion;  // known once it has said hello
        Room* room = nullptr;
        PlayerId player = NO_PLAYER;
    };
    struct Listing {
        Room room;
        std::uint64_t lastOffer = 0;
    };
    /// What the clients of one address share.
    struct Household {
        Allowance allowance;
        int clients = 0;
    };
    /// A game version and a room's name: players of different versions never meet.
    using RoomKey = std::pair<std::string, std::string>;
    /// A game version, a lobby, when a random join last came to the room, and its name.
    using OfferKey = std::tuple<std::string, std::string, std::uint64_t, std::string>;

    void take(const wire::Endpoint::Event& event);
    void welcome(int peer);
    void forget(std::map<int, Client>::iterator client);
    Household& householdOf(const Client& client);
    bool spend(Client& client, double cost);
    void receive(Client& client, std::string_view bytes);
    void dropStragglers();
    void drop(Client& client);

    void handle(Client& client, wire::Hello hello);
    void handle(Client& client, wire::TimeRequest request);
    void handle(Client& client, wire::CreateRoom request);
    void handle(Client& client, const wire::JoinRoom& request);
    void handle(Client& client, const wire::JoinRandomRoom& request);
    void handle(Client& client, wire::LeaveRoom);
    template <class Content>
    void handle(Client& client, Content content);

    Listing& open(const RoomKey& key, wire::CreateRoom request);
    void close(std::map<RoomKey, Listing>::iterator listing);
    OfferKey offerKey(const RoomKey& key, const Listing& listing) const;
    void enter(Client& client, Room& room);
    void leave(Client& client);
    void refuse(const Client& client, int code, std::string message);
    void send(const Client& client, const wire::ServerMessage& message);
    double now() const { return wire::steadySeconds() - startedAt; }

    std::unique_ptr<wire::Endpoint> endpoint;
    RegionCode region;
    double startedAt = wire::steadySeconds();
    double lastSweep = 0;
    Random names;
    std::uint64_t offersMade = 0;
    std::map<int, Client> clients;  // by peer
    /// An address may ask as much as half the clients that it may have.
    double householdShare;
    std::map<std::uint32_t, Household> households;  // by address
    std::map<RoomKey, Listing> rooms;
    /// Where random joins look, in the order in which they take their turns.
    std::map<OfferKey, Listing*> offers;
};

}  // namespace qm
