#include "bench/siege_crowd.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/siege_tls.h"
#include "multiplayer/multiplayer_config_data.h"
#include "platform/cloud/wire/json.h"
#include "platform/core/random.h"
#include "platform/realtime/wire/endpoint.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using namespace wire;

constexpr int ROOM_SIZE = 6;
constexpr int TABLE_THREADS = 2;
constexpr double SEATING_LIMIT = 30;
constexpr double DRAIN_SECONDS = 2;
constexpr int UPDATES_PER_CALL = 7;
constexpr int STATE_BYTES = 96;

/// A newcomer who is kept waiting this long has given up.
constexpr double JOIN_PATIENCE = 5;
constexpr double VISIT_PERIOD = 0.2;
constexpr double VISIT_STAY = 1;
constexpr int MOST_VISITS = 64;

constexpr int OWNERS = 4;
constexpr double OWNER_PERIOD = 1;
constexpr char PASSWORD[] = "correct-horse-7";

const std::string LOBBY = "mainSqlLobby";

CreateRoom roomFor(std::string name, bool isPrivate) {
    const RoomProperties properties = {{"C0", std::string("House_0_0")}, {"C1", 1}, {"C2", 2}, {"C3", isPrivate}};
    return {std::move(name), LOBBY, {ROOM_SIZE, true, properties, {"C0", "C1", "C2", "C3"}}};
}

void send(Endpoint& endpoint, int peer, const ClientMessage& message) {
    endpoint.send(peer, encode(message).value());
}

Json savedLevels(int round) {
    Json levels = Json::array();
    for (int number = 0; number < 12; ++number) {
        Json& level = levels.emplace_back();
        for (int field = 0; field < 15; ++field) level[fmt::format("someCounter{}", field)] = round + number + field;
    }
    return {{"levelsList", levels}};
}

/// The server lets one address have only a few connections, as a household would.
constexpr int PLAYERS_PER_ADDRESS = 3;
constexpr int NEWCOMER_ADDRESSES = 1000;

/// Honest players come from 127.1.0.0 and 127.2.0.0 onwards; attackers have 127.0.0.2 and the addresses after it.
std::string honestAddress(int network, int number) {
    return fmt::format("127.{}.{}.{}", network, number / 250, number % 250 + 1);
}

/// The players of one room, each with a connection of its own.
class Table {
public:
    Table(int number, int firstSeat, int size, std::uint16_t port) : name(fmt::format("table-{}", number)), port(port) {
        for (int seat = firstSeat; seat < firstSeat + size; ++seat) {
            seats.push_back({Endpoint::open(1, honestAddress(1, seat / PLAYERS_PER_ADDRESS))});
            if (!seats.back().endpoint) throw std::runtime_error("no socket for an honest player");
        }
    }

    bool seated() const {
        return std::ranges::all_of(seats, [](const Seat& seat) { return seat.player != NO_PLAYER; });
    }
    void open(std::size_t seat) { seats[seat].endpoint->connect({"127.0.0.1", port}); }
    void startStreams() {
        const double start = steadySeconds();
        for (std::size_t index = 0; index < seats.size(); ++index) {
            seats[index].nextUpdate = start + period * static_cast<double>(index) / static_cast<double>(seats.size());
        }
    }
    void step(bool streaming, int stretch) {
        for (std::size_t seat = 0; seat < seats.size(); ++seat) {
            if (streaming && steadySeconds() >= seats[seat].nextUpdate) stream(seats[seat], stretch);
            for (const Endpoint::Event& event : seats[seat].endpoint->exchange()) take(seat, event);
        }
    }

    /// By the stretch of the siege in which they were sent.
    std::array<long, HonestCrowd::MOST_STRETCHES> owed{};

private:
    struct Seat {
        std::unique_ptr<Endpoint> endpoint;
        PlayerId player = NO_PLAYER;
        double nextUpdate = 0;
        int updates = 0;
    };

    /// Each update and call says in which stretch it was sent.
    void stream(Seat& seat, int stretch) {
        seat.nextUpdate += period;
        const ViewId avatar{seat.player, 1};
        send(*seat.endpoint, 0, StateUpdate{avatar, std::string(STATE_BYTES, static_cast<char>('a' + stretch))});
        owed.at(stretch) += std::ssize(seats) - 1;
        if (++seat.updates % UPDATES_PER_CALL != 0) return;
        send(*seat.endpoint, 0, RemoteCall{NO_PLAYER, avatar, "changeAnimationToMovement", {stretch}});
        owed.at(stretch) += std::ssize(seats) - 1;
    }

    void settle(int stretch) {
        if (stretch >= 0 && stretch < std::ssize(owed)) --owed[stretch];
    }

    void take(std::size_t seat, const Endpoint::Event& event) {
        Endpoint& endpoint = *seats[seat].endpoint;
        if (event.kind == Endpoint::Event::Kind::Connected) {
            send(endpoint, 0, Hello{PROTOCOL, "siege", steadySeconds()});
            send(endpoint, 0, seat == 0 ? ClientMessage(roomFor(name, false)) : JoinRoom{name});
        }
        const std::optional<ServerMessage> message = decodeServerMessage(event.bytes);
        if (!message) return;
        if (const auto* joined = std::get_if<RoomJoined>(&*message)) {
            seats[seat].player = joined->newcomer;
            for (std::size_t other = 1; seat == 0 && other < seats.size(); ++other) open(other);
        } else if (const auto* update = std::get_if<Relayed<StateUpdate>>(&*message)) {
            if (!update->content.state.empty()) settle(update->content.state.front() - 'a');
        } else if (const auto* call = std::get_if<Relayed<RemoteCall>>(&*message)) {
            const auto* stretch =
                call->content.arguments.empty() ? nullptr : std::get_if<int>(&call->content.arguments[0]);
            if (stretch) settle(*stretch);
        }
    }

    const double period = 1.0 / MultiplayerConfigData::SendRate();
    std::string name;
    std::uint16_t port;
    std::vector<Seat> seats;
};

}  // namespace

class HonestCrowd::Tables {
public:
    Tables(std::uint16_t port, int players, const std::atomic<int>& stretch) : stretch(stretch) {
        for (int seated = 0; seated < players; seated += ROOM_SIZE) {
            tables.emplace_back(seated / ROOM_SIZE, seated, std::min(ROOM_SIZE, players - seated), port);
        }
        for (Table& table : tables) table.open(0);
        const double end = steadySeconds() + SEATING_LIMIT;
        while (!std::ranges::all_of(tables, &Table::seated) && steadySeconds() < end) {
            for (Table& table : tables) table.step(false, 0);
            std::this_thread::sleep_for(1ms);
        }
        if (!std::ranges::all_of(tables, &Table::seated))
            throw std::runtime_error("not every honest player was seated");
        for (Table& table : tables) table.startStreams();
        for (int first = 0; first < TABLE_THREADS; ++first) {
            threads.emplace_back([this, first](const std::stop_token& stop) {
                run(first, stop, true);
                run(first, {}, false, steadySeconds() + DRAIN_SECONDS);
            });
        }
    }

    void stop() { threads.clear(); }
    std::vector<long> lost() const {
        std::vector<long> owed(HonestCrowd::MOST_STRETCHES);
        for (const Table& table : tables) {
            for (std::size_t index = 0; index < owed.size(); ++index) owed[index] += table.owed[index];
        }
        return owed;
    }

private:
    void run(int first, const std::stop_token& stop, bool streaming, double until = 1e300) {
        while ((!streaming || !stop.stop_requested()) && steadySeconds() < until) {
            for (std::size_t index = first; index < tables.size(); index += TABLE_THREADS)
                tables[index].step(streaming, stretch);
            std::this_thread::sleep_for(500us);
        }
    }

    const std::atomic<int>& stretch;
    std::deque<Table> tables;
    std::vector<std::jthread> threads;
};

/// A newcomer opens a room and calls a friend in by its name; both stay a moment and leave.
class HonestCrowd::Newcomers {
public:
    Newcomers(HonestCrowd& crowd, std::uint16_t port) : crowd(crowd), port(port) {}

    void run() {
        double nextVisit = steadySeconds();
        while (!crowd.stopping || !visits.empty()) {
            const double now = steadySeconds();
            if (!crowd.stopping && now >= nextVisit && visits.size() < MOST_VISITS) {
                nextVisit += VISIT_PERIOD;
                visits.push_back(std::make_unique<Visit>(started++, port, now));
            }
            for (auto& visit : visits) visit->step(crowd, now);
            std::erase_if(visits, [](const auto& visit) { return visit->done; });
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    struct Visit {
        enum class Stage { Host, Friend, Staying };

        /// The newcomer and the friend share an address; a thousand visits later another pair has it.
        Visit(int number, std::uint16_t port, double now)
            : name(fmt::format("visit-{}", number)),
              isPrivate(number % 2 == 1),
              port(port),
              host(Endpoint::open(1, honestAddress(2, number % NEWCOMER_ADDRESSES))),
              guest(Endpoint::open(1, honestAddress(2, number % NEWCOMER_ADDRESSES))),
              since(now) {
            if (!host || !guest) throw std::runtime_error("no socket for a newcomer");
            host->connect({"127.0.0.1", port});
        }

        void step(HonestCrowd& crowd, double now) {
            for (const Endpoint::Event& event : host->exchange()) takeAtHost(crowd, event, now);
            if (guest) {
                for (const Endpoint::Event& event : guest->exchange()) takeAtGuest(crowd, event, now);
            }
            if (stage != Stage::Staying && now > since + JOIN_PATIENCE) fail(crowd, now);
            if (stage == Stage::Staying && now >= leaveAt) leave(crowd);
        }

        void takeAtHost(HonestCrowd& crowd, const Endpoint::Event& event, double now) {
            using enum Endpoint::Event::Kind;
            if (event.kind == Connected) {
                send(*host, 0, Hello{PROTOCOL, "siege", now});
                send(*host, 0, roomFor(name, isPrivate));
            } else if (event.kind == Disconnected && stage != Stage::Staying) {
                fail(crowd, now);
            }
            const std::optional<ServerMessage> message = decodeServerMessage(event.bytes);
            if (!message) return;
            if (std::holds_alternative<PlayerEntered>(*message)) {
                ++entered;
            } else if (stage == Stage::Host && std::holds_alternative<RoomJoined>(*message)) {
                crowd.noteJoin(since, now, false);
                stage = Stage::Friend;
                since = now;
                guest->connect({"127.0.0.1", port});
            } else if (stage == Stage::Host && std::holds_alternative<RoomRefused>(*message)) {
                fail(crowd, now);
            }
        }

        void takeAtGuest(HonestCrowd& crowd, const Endpoint::Event& event, double now) {
            using enum Endpoint::Event::Kind;
            if (event.kind == Connected) {
                send(*guest, 0, Hello{PROTOCOL, "siege", now});
                send(*guest, 0, JoinRoom{name});
            } else if (event.kind == Disconnected && stage == Stage::Friend) {
                fail(crowd, now);
            }
            const std::optional<ServerMessage> message = decodeServerMessage(event.bytes);
            if (!message || stage != Stage::Friend) return;
            if (std::holds_alternative<RoomJoined>(*message)) {
                crowd.noteJoin(since, now, false);
                friendIn = true;
                stage = Stage::Staying;
                leaveAt = now + VISIT_STAY;
            } else if (std::holds_alternative<RoomRefused>(*message)) {
                fail(crowd, now);
            }
        }

        void fail(HonestCrowd& crowd, double now) {
            if (stage == Stage::Staying) return;
            crowd.noteJoin(since, std::max(now, since + JOIN_PATIENCE), true);
            stage = Stage::Staying;
            leaveAt = now;
        }

        /// Anybody who came in but the friend is a stranger.
        void leave(HonestCrowd& crowd) {
            if (isPrivate) crowd.noteIntruders(std::max(0, entered - (friendIn ? 1 : 0)), leaveAt);
            done = true;
        }

        std::string name;
        bool isPrivate;
        std::uint16_t port;
        std::unique_ptr<Endpoint> host;
        std::unique_ptr<Endpoint> guest;
        Stage stage = Stage::Host;
        double since;
        double leaveAt = 0;
        int entered = 0;
        bool friendIn = false;
        bool done = false;
    };

    HonestCrowd& crowd;
    std::uint16_t port;
    int started = 0;
    std::vector<std::unique_ptr<Visit>> visits;
};

/// Somebody with an account, who signs in with the right password and saves, again and again.
class HonestCrowd::Owner {
public:
    Owner(std::uint16_t port, std::string address) : port(port), address(std::move(address)) {
        connection = std::make_unique<SiegeConnection>("127.0.0.1", port);
        if (!signIn()) throw std::runtime_error("an honest player could not register");
        const Json created = parseJson(
            connection->call("createEntity", writeJson({{"entityType", "levels"}, {"data", savedLevels(0)}}), token)
                .body);
        entity = textOf(memberOf(memberOf(created, "data"), "entityId"));
        if (entity.empty()) throw std::runtime_error("an honest player could not save");
    }

    void run(HonestCrowd& crowd) {
        for (int round = 1; !crowd.stopping; ++round) {
            const double start = steadySeconds();
            const bool admitted = signIn();
            crowd.noteSignIn(start, steadySeconds(), !admitted);
            const Json save = {
                {"entityId", entity}, {"entityType", "levels"}, {"version", -1}, {"data", savedLevels(round)}};
            if (!succeeds("updateEntity", save) || !succeeds("readEntities", {{"entityType", "levels"}})) {
                crowd.noteFailedSave(start);
            }
            while (!crowd.stopping && steadySeconds() < start + OWNER_PERIOD) std::this_thread::sleep_for(10ms);
        }
    }

private:
    bool signIn() {
        const Json reply =
            ask("authenticateEmail", {{"email", address}, {"password", PASSWORD}, {"forceCreate", true}});
        const Json& session = memberOf(memberOf(reply, "data"), "sessionId");
        if (session.is_string()) token = session;
        return session.is_string();
    }
    bool succeeds(std::string_view operation, const Json& arguments) {
        return memberOf(ask(operation, arguments), "status") == 200;
    }
    /// A connection that breaks is made again for the next request.
    Json ask(std::string_view operation, const Json& arguments) {
        try {
            if (!connection) connection = std::make_unique<SiegeConnection>("127.0.0.1", port);
            const SiegeConnection::Reply reply = connection->call(operation, writeJson(arguments), token);
            if (reply.status == 0) connection.reset();
            return parseJson(reply.body);
        } catch (const std::exception&) {
            connection.reset();
            return nullptr;
        }
    }

    std::uint16_t port;
    std::string address;
    std::unique_ptr<SiegeConnection> connection;
    std::string token;
    std::string entity;
};

HonestCrowd::HonestCrowd(std::uint16_t port, int players) : port(port) {
    if (players < ROOM_SIZE) throw std::runtime_error(fmt::format("at least {} players", ROOM_SIZE));
    tables = std::make_unique<Tables>(port, players, stretch);
    for (int number = 0; number < OWNERS; ++number)
        ownerAddresses.push_back(fmt::format("owner{}@example.org", number));
    decoyAddress = "decoy@example.org";
    Owner decoy(port, decoyAddress);
}

HonestCrowd::~HonestCrowd() {
    stop();
}

void HonestCrowd::start() {
    threads.emplace_back([this] { Newcomers(*this, port).run(); });
    for (const std::string& address : ownerAddresses) {
        auto owner = std::make_shared<Owner>(port, address);
        threads.emplace_back([this, owner] { owner->run(*this); });
    }
}

void HonestCrowd::stop() {
    stopping = true;
    threads.clear();
    if (tables) tables->stop();
}

HonestRecord HonestCrowd::record() const {
    const std::lock_guard lock(mutex);
    return kept;
}

std::vector<long> HonestCrowd::streamLost() const {
    return tables->lost();
}

void HonestCrowd::noteJoin(double since, double until, bool failed) {
    const std::lock_guard lock(mutex);
    kept.joins.push_back({since, (until - since) * 1000, failed});
}

void HonestCrowd::noteSignIn(double since, double until, bool refused) {
    const std::lock_guard lock(mutex);
    kept.signIns.push_back({since, (until - since) * 1000, refused});
}

void HonestCrowd::noteIntruders(int count, double at) {
    const std::lock_guard lock(mutex);
    kept.intrusions.insert(kept.intrusions.end(), count, at);
}

void HonestCrowd::noteFailedSave(double at) {
    const std::lock_guard lock(mutex);
    kept.failedSaves.push_back(at);
}

}  // namespace qm
