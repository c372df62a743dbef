#include "bench/rooms.h"

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "multiplayer/avatar/network_player_controller.h"
#include "multiplayer/multiplayer_config_data.h"
#include "platform/core/random.h"
#include "platform/realtime/wire/endpoint.h"
#include "support/server_process.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using namespace wire;

constexpr int ROOM_SIZE = 6;
constexpr int THREADS = 3;
constexpr double MEASURED_SECONDS = 8;
constexpr double SET_UP_LIMIT = 30;
constexpr double DRAIN_SECONDS = 2;
/// A dog that runs, jumps and swipes without rest changes its animation about twice a second.
constexpr int UPDATES_PER_CALL = 7;

/// What an avatar's three components write for a dog in mid-jump. Snapshots are taken 20 times a second at most.
std::string avatarState(int update, Random& dice) {
    WireWriter out;
    out.integer(12'345);
    out.integer(1 << 26);
    out.text("Sir Barksalot", MAX_NAME_BYTES);
    out.real(42);
    out.integer(3);
    const int snapshots = update % 3 == 0 ? 2 : 1;
    out.integer(snapshots);
    out.time(steadySeconds());
    for (int count = 0; count < snapshots; ++count) {
        const NetworkPlayerSyncData snapshot{steadySeconds(), dice.insideUnitSphere() * 20.0f,
                                             rotationAround(UP, dice.value() * 360), dice.onUnitSphere() * 4.0f};
        NetworkPlayerSyncData::fields(out, snapshot);
    }
    return out.data();
}

double sendTimeOf(std::string_view avatarState) {
    WireReader in(avatarState);
    int number = 0;
    std::string name;
    float ping = 0;
    double sentAt = 0;
    in.integer(number);
    in.integer(number);
    in.text(name, MAX_NAME_BYTES);
    in.real(ping);
    in.integer(number);
    in.integer(number);
    in.time(sentAt);
    return sentAt;
}

std::string roundState() {
    WireWriter out;
    out.text("Round", MAX_NAME_BYTES);
    out.real(90);
    out.flag(true);
    out.real(12.5f);
    return out.data();
}

/// The server lets an address have only a few connections.
constexpr int PLAYERS_PER_ADDRESS = 3;

std::string loopbackAddress(int number) {
    return fmt::format("127.1.{}.{}", number / 250, number % 250 + 1);
}

/// The players of one room, each with a connection of its own, a few on each socket and address.
class Table {
public:
    Table(int number, int size, std::uint16_t port) : name(std::to_string(number)), port(port), dice(number) {
        for (int seat = 0; seat < size; ++seat) {
            if (seat % PLAYERS_PER_ADDRESS == 0) {
                endpoints.push_back(Endpoint::open(PLAYERS_PER_ADDRESS, loopbackAddress(number + seat)));
                if (!endpoints.back()) throw std::runtime_error("cannot open an endpoint");
            }
            seats.push_back({endpoints.size() - 1});
        }
    }

    bool seated() const {
        return std::ranges::all_of(seats, [](const Seat& seat) { return seat.player != NO_PLAYER; });
    }
    /// The first player creates the room, and then the others call.
    void open(int seat = 0) {
        seats[seat].peer = endpoints[seats[seat].endpoint]->connect({"127.0.0.1", port}).value();
    }
    void startStreams() {
        bytesBefore = bytesInAll();
        for (Seat& seat : seats) seat.nextUpdate = steadySeconds() + dice.value() * period;
    }
    void step(bool streaming) {
        for (int seat = 0; streaming && seat < std::ssize(seats); ++seat) {
            if (steadySeconds() >= seats[seat].nextUpdate) stream(seat);
        }
        for (std::size_t endpoint = 0; endpoint < endpoints.size(); ++endpoint) {
            for (const Endpoint::Event& event : endpoints[endpoint]->exchange()) {
                const auto seat = std::ranges::find_if(
                    seats, [&](const Seat& seat) { return seat.endpoint == endpoint && seat.peer == event.peer; });
                take(static_cast<int>(seat - seats.begin()), event);
            }
        }
    }
    std::uint64_t bytesReceived() const { return bytesInAll() - bytesBefore; }

    std::vector<float> delays;
    long callsOwed = 0;
    long updatesOwed = 0;

private:
    struct Seat {
        std::size_t endpoint = 0;
        int peer = -1;
        PlayerId player = NO_PLAYER;
        double nextUpdate = 0;
        int updates = 0;
    };

    std::uint64_t bytesInAll() const {
        std::uint64_t bytes = 0;
        for (const auto& endpoint : endpoints) bytes += endpoint->bytesReceived();
        return bytes;
    }
    void send(int seat, const ClientMessage& message) {
        endpoints[seats[seat].endpoint]->send(seats[seat].peer, encode(message).value());
    }

    void stream(int peer) {
        Seat& seat = seats[peer];
        seat.nextUpdate += period;
        const ViewId avatar{seat.player, 1};
        send(peer, StateUpdate{avatar, avatarState(++seat.updates, dice)});
        updatesOwed += std::ssize(seats) - 1;
        if (seat.player == 1) send(peer, StateUpdate{{NO_PLAYER, 1 << 26}, roundState()});
        if (seat.updates % UPDATES_PER_CALL != 0) return;
        send(peer, RemoteCall{NO_PLAYER, avatar, "changeAnimationToMovement", {3.4f}});
        send(peer, TimeRequest{});
        callsOwed += std::ssize(seats) - 1;
    }

    void take(int seat, const Endpoint::Event& event) {
        if (event.kind == Endpoint::Event::Kind::Connected) {
            send(seat, Hello{});
            send(seat, seat == 0 ? ClientMessage(CreateRoom{name, "", {ROOM_SIZE}}) : JoinRoom{name});
        }
        const std::optional<ServerMessage> message = decodeServerMessage(event.bytes);
        if (!message) return;
        if (const auto* joined = std::get_if<RoomJoined>(&*message)) {
            seats[seat].player = joined->newcomer;
            for (int other = 1; seat == 0 && other < std::ssize(seats); ++other) open(other);
        } else if (const auto* update = std::get_if<Relayed<StateUpdate>>(&*message)) {
            if (update->content.view.creator == NO_PLAYER) return;
            delays.push_back(static_cast<float>(steadySeconds() - sendTimeOf(update->content.state)));
            --updatesOwed;
        } else if (std::holds_alternative<Relayed<RemoteCall>>(*message)) {
            --callsOwed;
        }
    }

    const double period = 1.0 / MultiplayerConfigData::SendRate();
    std::string name;
    std::uint16_t port;
    Random dice;
    std::vector<std::unique_ptr<Endpoint>> endpoints;
    std::vector<Seat> seats;
    std::uint64_t bytesBefore = 0;
};

/// Steps all tables, shared among the threads, for that long or until a thread's own are all `done`.
void run(std::vector<Table>& tables, double seconds, bool streaming, bool (Table::*done)() const = nullptr) {
    const double end = steadySeconds() + seconds;
    std::vector<std::jthread> threads;
    threads.reserve(THREADS);
    for (int first = 0; first < THREADS; ++first) {
        threads.emplace_back([&, first] {
            while (steadySeconds() < end) {
                bool allDone = done != nullptr;
                for (std::size_t index = first; index < tables.size(); index += THREADS) {
                    tables[index].step(streaming);
                    allDone = allDone && (tables[index].*done)();
                }
                if (allDone) return;
                std::this_thread::sleep_for(500us);
            }
        });
    }
}

}  // namespace

std::string benchRooms(int players, int servers) {
    if (players < 2 * servers || players > servers * Endpoint::LARGEST_CAPACITY) {
        throw std::runtime_error(fmt::format("each server takes from 2 to {} players", Endpoint::LARGEST_CAPACITY));
    }
    static constexpr std::array REGIONS{"eu", "us", "asia", "jp", "au"};
    // With the limits that a real server has.
    std::vector<std::unique_ptr<ServerProcess>> regions;
    std::vector<Table> tables;
    for (int server = 0; server < servers; ++server) {
        regions.push_back(
            std::make_unique<ServerProcess>(std::vector<std::string>{"--rooms-only", "--region", REGIONS.at(server)}));
        const int share = players / servers + (server < players % servers ? 1 : 0);
        // The same room names on every server: were anything shared, a second "0" would be refused.
        for (int seated = 0; seated < share; seated += ROOM_SIZE) {
            tables.emplace_back(seated, std::min(ROOM_SIZE, share - seated), regions.back()->port()).open();
        }
    }
    run(tables, SET_UP_LIMIT, false, &Table::seated);
    if (!std::ranges::all_of(tables, &Table::seated)) throw std::runtime_error("not every player found a room");

    const auto processorSeconds = [&] {
        std::vector<double> used;
        used.reserve(regions.size());
        for (const auto& region : regions) used.push_back(region->processorSeconds());
        return used;
    };
    for (Table& table : tables) table.startStreams();
    const std::vector<double> processorBefore = processorSeconds();
    run(tables, MEASURED_SECONDS, true);
    const std::vector<double> processorAfter = processorSeconds();
    double cores = 0;
    double busiest = 0;
    for (int server = 0; server < servers; ++server) {
        const double used = (processorAfter[server] - processorBefore[server]) / MEASURED_SECONDS;
        cores += used;
        busiest = std::max(busiest, used);
    }
    double kilobits = 0;
    for (const Table& table : tables) kilobits += static_cast<double>(table.bytesReceived()) * 8 / 1000;
    run(tables, DRAIN_SECONDS, false);

    std::vector<float> delays;
    long lost = 0;
    long updatesLost = 0;
    for (const Table& table : tables) {
        delays.insert(delays.end(), table.delays.begin(), table.delays.end());
        lost += table.callsOwed;
        updatesLost += table.updatesOwed;
    }
    std::ranges::sort(delays);
    const auto percentile = [&](std::size_t share) { return delays.at(delays.size() * share / 100) * 1000; };
    return fmt::format(
        "players={} servers={} p50_ms={:.1f} p99_ms={:.1f} server_cores={:.2f} busiest_server_cores={:.2f} "
        "kbit_per_player={:.1f} lost={} updates_lost={}",
        players, servers, percentile(50), percentile(99), cores, busiest, kilobits / MEASURED_SECONDS / players, lost,
        updatesLost);
}

}  // namespace qm
