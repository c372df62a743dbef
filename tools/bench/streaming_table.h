#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/realtime/wire/endpoint.h"

namespace qm {

/// `127.NETWORK.x.y`, the `number`th address of a loopback network of its own: a few players come from each, as from a
/// household.
std::string loopbackAddress(int network, int number);

/// The players of one room on a real rooms server. The first creates the room and calls the others in by its name;
/// once all are seated, each streams its avatar as the game does, and a benchmark says what the stream holds and
/// makes of what arrives.
class StreamingTable {
public:
    static constexpr int ROOM_SIZE = 6;
    /// The server lets one address have only a few connections.
    static constexpr int PLAYERS_PER_ADDRESS = 3;
    /// A dog that runs, jumps and swipes without rest changes its animation about twice a second.
    static constexpr int UPDATES_PER_CALL = 7;
    /// How long the players of all tables may take to be seated, in seconds.
    static constexpr double SEATING_LIMIT = 30;
    /// How long what was streamed last may take to arrive, in seconds.
    static constexpr double DRAIN_SECONDS = 2;

    /// Where the room is, and how its players reach it.
    struct Setting {
        std::uint16_t port = 0;
        /// Rooms are kept apart by the game's version: a player finds only those of its own.
        std::string gameVersion;
        wire::CreateRoom room;
        /// The players come from `loopbackAddress(network, ...)`, `PLAYERS_PER_ADDRESS` to an address.
        int network = 1;
        /// Whether those of an address share one socket, which spares the benchmark's own processor, or each has its
        /// own, as the devices of a household do.
        bool socketPerPlayer = false;
    };

    /// `firstSeat` counts the players of the tables before, for their addresses.
    StreamingTable(Setting setting, int firstSeat, int size);
    virtual ~StreamingTable() = default;
    StreamingTable(const StreamingTable&) = delete;
    StreamingTable& operator=(const StreamingTable&) = delete;

    bool seated() const;
    /// The first player connects, and creates the room.
    void open() { connect(0); }
    /// From now, each seated player streams once a period, each at a moment of its own.
    void startStreams();
    /// Streams what is due, when `streaming`, and takes in what has arrived.
    void step(bool streaming);
    /// Since `startStreams`.
    std::uint64_t bytesReceived() const { return bytesInAll() - bytesBefore; }

protected:
    /// The `update`th time that a player's avatar streams: what it sends, with `send`.
    virtual void stream(std::size_t seat, const ViewId& avatar, int update) = 0;
    /// What reached a seated player: the others' streams, and the server's answers.
    virtual void heard(const wire::ServerMessage& message) = 0;

    void send(std::size_t seat, const wire::ClientMessage& message);
    /// Those whom each of a player's updates and calls must reach.
    long others() const { return std::ssize(seats) - 1; }
    Random& dice() { return random; }

private:
    struct Seat {
        std::size_t endpoint = 0;
        int peer = -1;
        PlayerId player = NO_PLAYER;
        double nextUpdate = 0;
        int updates = 0;
    };

    void connect(std::size_t seat);
    void take(std::size_t seat, const wire::Endpoint::Event& event);
    std::uint64_t bytesInAll() const;

    const double period;
    Setting setting;
    Random random;
    std::vector<std::unique_ptr<wire::Endpoint>> endpoints;
    std::vector<Seat> seats;
    std::uint64_t bytesBefore = 0;
};

}  // namespace qm
