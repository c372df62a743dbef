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

    const std::string& name() const { return founding.name; }
    bool empty() const { return members.empty(); }
    bool full() const { return std::ssize(members) >= founding.options.maxPlayers; }
    /// Whether a random join may end up here.
    bool offeredTo(const std::string& lobby, const Filter& filter) const;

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
    std::vector<Member> members;  // in the order of joining, so the first is the master client
    PlayerId lastPlayer = NO_PLAYER;
};

}  // namespace qm
