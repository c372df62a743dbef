/*
 * Draws messages from one seeded generator, so what comes out depends on the seed and on the order
 * of all calls. `roomMessage` keeps the message around its contents well formed, while the two
 * broken variants build a list of candidates, pick one, encode it and pass the bytes through
 * `damaged`. Adding or removing a draw anywhere shifts everything drawn after it.
 */
#include "support/forgery.h"

namespace qm {

wire::Argument Forger::argument() {
    const float real = anyOf<float>({0, -1, 1e-30f, 0.5f, 7, LARGEST_WIRE_REAL, -LARGEST_WIRE_REAL});
    const int whole = anyOf<int>({-1, 0, 1, 2, 6, 1000, LARGEST_WIRE_INTEGER, -LARGEST_WIRE_INTEGER});
    // All candidates are built, with their draws, before one is picked. The list repeats `whole`
    // zero to five times, as the upper bound of a range is exclusive.
    return anyOf<wire::Argument>({dice.value() < 0.5f, whole, real, std::string("idle"), dice.onUnitSphere() * real,
                                  dice.rotation(), std::vector<int>(dice.range(0, 6), whole)});
}

wire::ClientMessage Forger::roomMessage() {
    // The stream's bytes may be bent, yet the message that carries them still encodes properly.
    if (dice.value() < 0.3f) return wire::StateUpdate{anyOf(views), damaged(anyOf(states))};
    wire::RemoteCall call{dice.range(0, 2), anyOf(views), anyOf(methods)};
    for (int count = dice.range(0, 3); count > 0; --count) call.arguments.push_back(argument());
    return call;
}

// One draw picks the damage: below 0.15 a cut, below 0.25 an extra byte, below 0.35 as many
// overwrites as there are bytes, otherwise one or two. With 0.3 and 40 bytes, 40 overwrites land
// at random places, so some bytes may be hit twice and others not at all.
std::string Forger::damaged(std::string bytes) {
    const auto anyByte = [this] { return static_cast<char>(anyOf<int>({0, 0x7f, 0xff, dice.range(0, 256)})); };
    const int size = static_cast<int>(bytes.size());
    const float kind = dice.value();
    if (kind < 0.15f) return bytes.substr(0, dice.range(0, size));
    if (kind < 0.25f) return bytes + anyByte();
    for (int changes = kind < 0.35f ? size : dice.range(1, 3); changes > 0; --changes) {
        bytes[dice.range(0, size)] = anyByte();
    }
    return bytes;
}

std::string Forger::brokenClientMessage() {
    // `roomMessage` stands here twice, which gives it two picks in eight.
    const wire::ClientMessage message = anyOf<wire::ClientMessage>({
        wire::Hello{.gameVersion = "test"},
        wire::TimeRequest{1},
        wire::CreateRoom{"made up", "lobby", {4, true, {{"C0", "House"}, {"C1", 1}}, {"C0", "C1"}}},
        wire::JoinRoom{"made up"},
        wire::JoinRandomRoom{"lobby", "((C0 = \"House\" OR C0 = \"Garden\") AND C1 = 1)"},
        wire::Spawn{1, "dog", Vec3(1), dice.rotation(), {0, 1, 2, 3, 4}},
        roomMessage(),
        roomMessage(),
    });
    return damaged(wire::encode(message).value().bytes);
}

std::string Forger::brokenServerMessage() {
    const PlayerId player = dice.range(1, 5);
    const wire::ServerMessage message = anyOf<wire::ServerMessage>({
        wire::Welcome{RegionCode::jp},
        wire::TimeReply{1, 2},
        wire::RoomJoined{"made up", {{"C0", "House"}}, {1, 2}, 3},
        wire::RoomRefused{RoomError::FULL, "full"},
        wire::PlayerEntered{player},
        wire::PlayerLeft{player},
        wire::Relayed<wire::Spawn>{player, {1, "dog", Vec3(1), dice.rotation(), {0, 1}}},
        wire::Relayed<wire::StateUpdate>{player, {anyOf(views), anyOf(states)}},
        wire::Relayed<wire::RemoteCall>{player, {0, anyOf(views), anyOf(methods), {argument()}}},
    });
    return damaged(wire::encode(message).value().bytes);
}

}  // namespace qm
