/*
 * Keeps a room's members in joining order and passes messages between them through the endpoint.
 * `admit` brings a newcomer up to date before the others hear of it, and the `relay` overloads
 * decide from the member list what is passed on and to whom.
 */
#include "server/rooms/room.h"

#include <algorithm>

#include "server/rooms/filter.h"

namespace qm {

Room::Room(wire::Endpoint& endpoint, wire::CreateRoom request) : endpoint(endpoint), founding(std::move(request)) {
    for (const RoomProperty& property : founding.options.properties) {
        // Filters are tested against this subset, so a comparison with an unlisted key fails.
        if (std::ranges::count(founding.options.lobbyProperties, property.key)) listedProperties.push_back(property);
    }
    const PropertyValue* privacy = findProperty(founding.options.properties, PRIVATE_KEY);
    secret = privacy && *privacy == PropertyValue(1);
}

bool Room::offeredTo(const Filter& filter, std::size_t& work) const {
    if (!founding.options.visible || secret || full()) return false;
    // Counts the whole filter, though a match may stop early. A room turned down above adds
    // nothing.
    work += filter.size();
    return filter.matches(listedProperties);
}

PlayerId Room::admit(int peer) {
    wire::RoomJoined joined{name(), founding.options.properties, {}, ++lastPlayer};
    for (const Member& member : members) joined.playersBefore.push_back(member.id);
    sendTo(peer, joined);
    for (const Member& member : members) {
        for (const wire::Spawn& spawn : member.objects) sendTo(peer, wire::Relayed<wire::Spawn>{member.id, spawn});
    }
    // Joins the list last, so that `playersBefore` and the replayed spawns leave the newcomer out.
    // With 4 and 7 present and 9 arriving, 9 is told of both, then both hear of 9.
    members.push_back({lastPlayer, peer});
    sendToAllBut(lastPlayer, wire::PlayerEntered{lastPlayer});
    return lastPlayer;
}

void Room::remove(PlayerId player) {
    // Erasing keeps the order, so when the first member leaves, the next one takes over the views
    // without a creator. The stored spawns go too, and later joiners are not sent them.
    std::erase_if(members, [&](const Member& member) { return member.id == player; });
    sendToAllBut(player, wire::PlayerLeft{player});
}

void Room::relay(PlayerId sender, wire::Spawn spawn) {
    // The sender must be a member: `find` returns null for anyone else.
    std::vector<wire::Spawn>& objects = find(sender)->objects;
    if (objects.size() >= MAX_OBJECTS_PER_PLAYER) return;
    objects.push_back(spawn);
    sendToAllBut(sender, wire::Relayed<wire::Spawn>{sender, std::move(spawn)});
}

void Room::relay(PlayerId sender, wire::StateUpdate update) {
    const PlayerId owner = update.view.creator == NO_PLAYER ? members.front().id : update.view.creator;
    if (sender == owner) sendToAllBut(sender, wire::Relayed<wire::StateUpdate>{sender, std::move(update)});
}

void Room::relay(PlayerId sender, wire::RemoteCall call) {
    // Read before `call` is moved from.
    const PlayerId receiver = call.receiver;
    const wire::ServerMessage message = wire::Relayed<wire::RemoteCall>{sender, std::move(call)};
    if (receiver == NO_PLAYER) {
        sendToAllBut(sender, message);
    } else if (const Member* member = find(receiver)) {
        sendTo(member->peer, message);
    }
}

Room::Member* Room::find(PlayerId player) {
    const auto member = std::ranges::find(members, player, &Member::id);
    return member == members.end() ? nullptr : &*member;
}

void Room::sendTo(int peer, const wire::ServerMessage& message) {
    if (const auto packet = wire::encode(message)) endpoint.send(peer, *packet);
}

void Room::sendToAllBut(PlayerId excluded, const wire::ServerMessage& message) {
    const auto packet = wire::encode(message);
    for (const Member& member : members) {
        if (packet && member.id != excluded) endpoint.send(member.peer, *packet);
    }
}

}  // namespace qm
