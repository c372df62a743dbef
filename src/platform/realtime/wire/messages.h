#pragma once

#include <concepts>
#include <optional>

#include "platform/realtime/wire/coding.h"
#include "platform/realtime/wire/room_types.h"

// Everything that a client and the rooms server say to each other. A message's `fields` serves both the writer and the
// reader, so its layout and its ranges stand in one place. Any change here needs a new `PROTOCOL`.
namespace qm::wire {

constexpr int PROTOCOL = 1;

constexpr int MAX_MESSAGE_BYTES = 2048;
constexpr int MAX_NAME_BYTES = 96;
constexpr int MAX_KEY_BYTES = 16;
constexpr int MAX_FILTER_BYTES = 1024;
constexpr int MAX_STATE_BYTES = 768;
constexpr int MAX_PROPERTIES = 8;
constexpr int MAX_ROOM_PLAYERS = 16;
constexpr int MAX_ARGUMENTS = 4;
constexpr int MAX_NUMBERS = 2 * MAX_ROOM_PLAYERS;

using Argument = std::variant<bool, int, float, std::string, Vec3, Quat, std::vector<int>>;

/// A property's value or a call's argument.
template <class T>
void plainValue(auto& io, T& value) {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::same_as<Plain, bool>) {
        io.flag(value);
    } else if constexpr (std::same_as<Plain, int>) {
        io.integer(value);
    } else if constexpr (std::same_as<Plain, float>) {
        io.real(value);
    } else if constexpr (std::same_as<Plain, std::string>) {
        io.text(value, MAX_NAME_BYTES);
    } else if constexpr (std::same_as<Plain, Vec3>) {
        io.vector(value);
    } else if constexpr (std::same_as<Plain, Quat>) {
        io.rotation(value);
    } else {
        io.list(value, MAX_NUMBERS, [&](auto& number) { io.integer(number); });
    }
}

void anyValue(auto& io, auto& value) {
    io.oneOf(value, [&](auto& alternative) { plainValue(io, alternative); });
}

void roomProperties(auto& io, auto& properties) {
    io.list(properties, MAX_PROPERTIES, [&](auto& property) {
        io.text(property.key, MAX_KEY_BYTES);
        anyValue(io, property.value);
    });
}

void viewId(auto& io, auto& view) {
    io.integer(view.creator, NO_PLAYER);
    io.integer(view.number, 1);
}

// From a client to the server.

/// The first message of a connection. `sentAt` is on the client's clock, and comes back in the answer.
struct Hello {
    int protocol = PROTOCOL;
    std::string gameVersion;
    double sentAt = 0;

    static void fields(auto& io, auto& m) {
        io.integer(m.protocol, PROTOCOL, PROTOCOL);
        io.text(m.gameVersion, MAX_NAME_BYTES);
        io.time(m.sentAt);
    }
};

struct TimeRequest {
    double sentAt = 0;

    static void fields(auto& io, auto& m) { io.time(m.sentAt); }
};

struct CreateRoom {
    std::string name;  ///< empty lets the server choose
    std::string lobby;
    RoomOptions options;

    static void fields(auto& io, auto& m) {
        io.text(m.name, MAX_NAME_BYTES);
        io.text(m.lobby, MAX_NAME_BYTES);
        io.integer(m.options.maxPlayers, 1, MAX_ROOM_PLAYERS);
        io.flag(m.options.visible);
        roomProperties(io, m.options.properties);
        io.list(m.options.lobbyProperties, MAX_PROPERTIES, [&](auto& key) { io.text(key, MAX_KEY_BYTES); });
    }
};

struct JoinRoom {
    std::string name;

    static void fields(auto& io, auto& m) { io.text(m.name, MAX_NAME_BYTES); }
};

struct JoinRandomRoom {
    std::string lobby;
    std::string filter;

    static void fields(auto& io, auto& m) {
        io.text(m.lobby, MAX_NAME_BYTES);
        io.text(m.filter, MAX_FILTER_BYTES);
    }
};

struct LeaveRoom {
    static void fields(auto&, auto&) {}
};

// From a player to the others in the room, by way of the server.

/// Creates an object on every peer, also on those who join later. Its creator is the sender.
struct Spawn {
    int number = 1;
    std::string templateName;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    std::vector<int> data;

    static void fields(auto& io, auto& m) {
        io.integer(m.number, 1);
        io.text(m.templateName, MAX_NAME_BYTES);
        io.vector(m.position);
        io.rotation(m.rotation);
        plainValue(io, m.data);
    }
};

/// One update of a view's stream. It may be lost, but never overtakes another.
struct StateUpdate {
    ViewId view;
    std::string state;

    static void fields(auto& io, auto& m) {
        viewId(io, m.view);
        io.bytes(m.state, MAX_STATE_BYTES);
    }
};

struct RemoteCall {
    PlayerId receiver = NO_PLAYER;  ///< none for all the others
    ViewId view;
    std::string method;
    std::vector<Argument> arguments;

    static void fields(auto& io, auto& m) {
        io.integer(m.receiver, NO_PLAYER);
        viewId(io, m.view);
        io.text(m.method, MAX_NAME_BYTES);
        io.list(m.arguments, MAX_ARGUMENTS, [&](auto& argument) { anyValue(io, argument); });
    }
};

// From the server to a client.

/// What another player sent, stamped by the server.
template <class Content>
struct Relayed {
    PlayerId sender = NO_PLAYER;
    Content content;

    static void fields(auto& io, auto& m) {
        io.integer(m.sender, 1);
        Content::fields(io, m.content);
    }
};

struct TimeReply {
    double askedAt = 0;
    double serverTime = 0;

    static void fields(auto& io, auto& m) {
        io.time(m.askedAt);
        io.time(m.serverTime);
    }
};

struct Welcome {
    RegionCode region = RegionCode::none;
    TimeReply time;

    static void fields(auto& io, auto& m) {
        io.enumerator(m.region);
        TimeReply::fields(io, m.time);
    }
};

struct RoomJoined {
    std::string name;
    RoomProperties properties;
    std::vector<PlayerId> playersBefore;  ///< in the order of joining
    PlayerId newcomer = NO_PLAYER;

    static void fields(auto& io, auto& m) {
        io.text(m.name, MAX_NAME_BYTES);
        roomProperties(io, m.properties);
        io.list(m.playersBefore, MAX_ROOM_PLAYERS - 1, [&](auto& player) { io.integer(player, 1); });
        io.integer(m.newcomer, 1);
    }
};

struct RoomRefused {
    int code = 0;  ///< a `RoomError`
    std::string message;

    static void fields(auto& io, auto& m) {
        io.integer(m.code);
        io.text(m.message, MAX_NAME_BYTES);
    }
};

struct PlayerEntered {
    PlayerId player = NO_PLAYER;

    static void fields(auto& io, auto& m) { io.integer(m.player, 1); }
};

/// The leaver's objects go too.
struct PlayerLeft {
    PlayerId player = NO_PLAYER;

    static void fields(auto& io, auto& m) { io.integer(m.player, 1); }
};

using ClientMessage =
    std::variant<Hello, TimeRequest, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, Spawn, StateUpdate, RemoteCall>;
using ServerMessage = std::variant<Welcome, TimeReply, RoomJoined, RoomRefused, PlayerEntered, PlayerLeft,
                                   Relayed<Spawn>, Relayed<StateUpdate>, Relayed<RemoteCall>>;

enum class Delivery { Reliable, Unreliable };

/// A message that is ready to send.
struct Packet {
    std::string bytes;
    Delivery delivery = Delivery::Reliable;
};

// Each gives nothing for a message that breaks a range; the readers also for one that is cut short or runs on.
std::optional<Packet> encode(const ClientMessage& message);
std::optional<Packet> encode(const ServerMessage& message);
std::optional<ClientMessage> decodeClientMessage(std::string_view bytes);
std::optional<ServerMessage> decodeServerMessage(std::string_view bytes);

}  // namespace qm::wire
