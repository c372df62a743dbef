/*
 * Speaks the client's side of the rooms protocol over a real link. Waits go through `takeFirst`,
 * which hands out the first message that fits and leaves the others in the inbox, in order, for
 * later calls.
 */
#include "support/room_bot.h"

#include <algorithm>
#include <thread>

#include "platform/realtime/wire/endpoint.h"

namespace qm {
namespace {

constexpr double PATIENCE = 30;

}  // namespace

RoomBot::RoomBot(std::uint16_t port, const std::string& gameVersion)
    : link({{RegionCode::eu, {"127.0.0.1", port}}}, gameVersion) {
    take<wire::Welcome>();
}

int RoomBot::request(const wire::ClientMessage& roomRequest) {
    send(roomRequest);
    const wire::ServerMessage answer = takeFirst([](const auto& held) {
        return std::holds_alternative<wire::RoomJoined>(held) || std::holds_alternative<wire::RoomRefused>(held);
    });
    if (const auto* refusal = std::get_if<wire::RoomRefused>(&answer)) return refusal->code;
    // A refusal returns before this, so `room()` still gives the last room that was joined.
    joined = std::get<wire::RoomJoined>(answer);
    return joined.newcomer;
}

wire::ServerMessage RoomBot::takeFirst(const std::function<bool(const wire::ServerMessage&)>& wanted) {
    for (const double deadline = wire::steadySeconds() + PATIENCE; wire::steadySeconds() < deadline;) {
        // Asked before the search, because `connected` also fills the inbox: messages that arrived
        // just before the connection dropped are still found, and only then does the wait give up.
        const bool moreMayCome = connected();
        if (const auto found = std::ranges::find_if(inbox, wanted); found != inbox.end()) {
            wire::ServerMessage message = std::move(*found);
            inbox.erase(found);
            return message;
        }
        if (!moreMayCome) throw std::runtime_error("the bot has no connection");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw std::runtime_error("the bot waited in vain for a message");
}

}  // namespace qm
