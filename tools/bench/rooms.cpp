#include "bench/rooms.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "bench/streaming_table.h"
#include "multiplayer/avatar/network_player_controller.h"
#include "platform/core/random.h"
#include "platform/realtime/wire/endpoint.h"
#include "support/server_process.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using namespace wire;

constexpr int THREADS = 3;
constexpr double MEASURED_SECONDS = 8;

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

/// A room's players stream their avatars, and the first also the round, as the game does; each update tells when it
/// was sent, for the delay on its way through the server.
class RoomsTable final : public StreamingTable {
public:
    RoomsTable(int firstSeat, int size, std::uint16_t port)
        : StreamingTable({.port = port, .room = {std::to_string(firstSeat), "", {ROOM_SIZE}}}, firstSeat, size) {}

    std::vector<float> delays;
    long callsOwed = 0;
    long updatesOwed = 0;

private:
    void stream(std::size_t seat, const ViewId& avatar, int update) override {
        send(seat, StateUpdate{avatar, avatarState(update, dice())});
        updatesOwed += others();
        if (avatar.creator == 1) send(seat, StateUpdate{{NO_PLAYER, 1 << 26}, roundState()});
        if (update % UPDATES_PER_CALL != 0) return;
        send(seat, RemoteCall{NO_PLAYER, avatar, "changeAnimationToMovement", {3.4f}});
        send(seat, TimeRequest{});
        callsOwed += others();
    }

    void heard(const ServerMessage& message) override {
        if (const auto* update = std::get_if<Relayed<StateUpdate>>(&message)) {
            if (update->content.view.creator == NO_PLAYER) return;
            delays.push_back(static_cast<float>(steadySeconds() - sendTimeOf(update->content.state)));
            --updatesOwed;
        } else if (std::holds_alternative<Relayed<RemoteCall>>(message)) {
            --callsOwed;
        }
    }
};

/// Steps all tables, shared among the threads, for that long or until a thread's own are all `done`.
void run(std::deque<RoomsTable>& tables, double seconds, bool streaming,
         bool (StreamingTable::*done)() const = nullptr) {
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
    std::deque<RoomsTable> tables;
    for (int server = 0; server < servers; ++server) {
        regions.push_back(
            std::make_unique<ServerProcess>(std::vector<std::string>{"--rooms-only", "--region", REGIONS.at(server)}));
        const int share = players / servers + (server < players % servers ? 1 : 0);
        // The same room names on every server: were anything shared, a second "0" would be refused.
        for (int seated = 0; seated < share; seated += StreamingTable::ROOM_SIZE) {
            tables.emplace_back(seated, std::min(StreamingTable::ROOM_SIZE, share - seated), regions.back()->port())
                .open();
        }
    }
    run(tables, StreamingTable::SEATING_LIMIT, false, &StreamingTable::seated);
    if (!std::ranges::all_of(tables, &StreamingTable::seated))
        throw std::runtime_error("not every player found a room");

    const auto processorSeconds = [&] {
        std::vector<double> used;
        used.reserve(regions.size());
        for (const auto& region : regions) used.push_back(region->processorSeconds());
        return used;
    };
    for (RoomsTable& table : tables) table.startStreams();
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
    for (const RoomsTable& table : tables) kilobits += static_cast<double>(table.bytesReceived()) * 8 / 1000;
    run(tables, StreamingTable::DRAIN_SECONDS, false);

    std::vector<float> delays;
    long lost = 0;
    long updatesLost = 0;
    for (const RoomsTable& table : tables) {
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
