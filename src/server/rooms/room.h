#pragma once

#include <string>
#include <vector>

#include "platform/realtime/wire/endpoint.h"

namespace qm {

class Filter;

/// The players who share a level. It knows nothing of the game: it says who sent what, and passes it on.
class Room {
public:
    /// A player creates nothing but an avatar, which also bounds what a room holds for late joiners.
    static constexpr std::size_t MAX_OBJECTS_PER_PLAYER = 1;

    Room(wire::Endpoint& endpoint, wire::CreateRoom request);

    /// The property that keeps a room out of random joins when it is 1: only its name leads there.
    static constexpr std::string_view PRIVATE_KEY = "C3";

    const std::string& name() const { return founding.name; }
    const std::string& lobby() const { return founding.lobby; }
    bool empty() const { return members.empty(); }
    bool full() const { return std::ssize(members) >= founding.options.maxPlayers; }
    /// Whether a random join of its lobby may end up here. Adds the comparisons that it took to `work`.
    bool offeredTo(const Filter& filter, std::size_t& work) const;

    PlayerId admit(int peer);
    void remove(PlayerId player);

    // What a sender has no right to is dropped.
    void relay(PlayerId sender, wire::Spawn spawn);
    void relay(PlayerId sender, wire::StateUpdate update);
    void relay(PlayerId sender, wire::RemoteCall call);

private:
    struct Member {
        PlayerId id;
        int peer;
        std::vector<wire::Spawn> objects;
    };

    Member* find(PlayerId player);
    void sendTo(int peer, const wire::ServerMessage& message);
    void sendToAllBut(PlayerId excluded, const wire::ServerMessage& message);

    wire::Endpoint& endpoint;
    wire::CreateRoom founding;
    RoomProperties listedProperties;
    bool secret = false;
    std::vector<Member> members;  // in the order of joining, so the first is the master client
    PlayerId lastPlayer = NO_PLAYER;
};

}  // namespace qm
