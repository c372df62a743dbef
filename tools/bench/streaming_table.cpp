#include "bench/streaming_table.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "multiplayer/multiplayer_config_data.h"

namespace qm {

using namespace wire;

std::string loopbackAddress(int network, int number) {
    return fmt::format("127.{}.{}.{}", network, number / 250, number % 250 + 1);
}

StreamingTable::StreamingTable(Setting setting, int firstSeat, int size)
    : period(1.0 / MultiplayerConfigData::SendRate()), setting(std::move(setting)), random(firstSeat) {
    const int perSocket = this->setting.socketPerPlayer ? 1 : PLAYERS_PER_ADDRESS;
    for (int seat = firstSeat; seat < firstSeat + size; ++seat) {
        if (seat == firstSeat || seat % perSocket == 0) {
            const std::string from = loopbackAddress(this->setting.network, seat / PLAYERS_PER_ADDRESS);
            endpoints.push_back(Endpoint::open(perSocket, from));
            if (!endpoints.back()) throw std::runtime_error("no socket on " + from);
        }
        seats.push_back({endpoints.size() - 1});
    }
}

bool StreamingTable::seated() const {
    return std::ranges::all_of(seats, [](const Seat& seat) { return seat.player != NO_PLAYER; });
}

void StreamingTable::startStreams() {
    bytesBefore = bytesInAll();
    for (Seat& seat : seats) seat.nextUpdate = steadySeconds() + random.value() * period;
}

void StreamingTable::step(bool streaming) {
    for (std::size_t index = 0; streaming && index < seats.size(); ++index) {
        Seat& seat = seats[index];
        if (steadySeconds() < seat.nextUpdate) continue;
        seat.nextUpdate += period;
        stream(index, {seat.player, 1}, ++seat.updates);
    }
    for (std::size_t endpoint = 0; endpoint < endpoints.size(); ++endpoint) {
        for (const Endpoint::Event& event : endpoints[endpoint]->exchange()) {
            const auto seat = std::ranges::find_if(
                seats, [&](const Seat& seat) { return seat.endpoint == endpoint && seat.peer == event.peer; });
            if (seat != seats.end()) take(seat - seats.begin(), event);
        }
    }
}

void StreamingTable::send(std::size_t seat, const ClientMessage& message) {
    endpoints[seats[seat].endpoint]->send(seats[seat].peer, encode(message).value());
}

void StreamingTable::connect(std::size_t seat) {
    seats[seat].peer = endpoints[seats[seat].endpoint]->connect({"127.0.0.1", setting.port}).value();
}

void StreamingTable::take(std::size_t seat, const Endpoint::Event& event) {
    if (event.kind == Endpoint::Event::Kind::Connected) {
        send(seat, Hello{PROTOCOL, setting.gameVersion, steadySeconds()});
        send(seat, seat == 0 ? ClientMessage(setting.room) : JoinRoom{setting.room.name});
    }
    const std::optional<ServerMessage> message = decodeServerMessage(event.bytes);
    if (!message) return;
    if (const auto* joined = std::get_if<RoomJoined>(&*message)) {
        seats[seat].player = joined->newcomer;
        for (std::size_t other = 1; seat == 0 && other < seats.size(); ++other) connect(other);
    } else {
        heard(*message);
    }
}

std::uint64_t StreamingTable::bytesInAll() const {
    std::uint64_t bytes = 0;
    for (const auto& endpoint : endpoints) bytes += endpoint->bytesReceived();
    return bytes;
}

}  // namespace qm
