#include "bench/siege_crowd.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/siege_tls.h"
#include "bench/streaming_table.h"
#include "platform/cloud/wire/json.h"
#include "platform/core/random.h"
#include "platform/realtime/wire/endpoint.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using namespace wire;

constexpr int TABLE_THREADS = 2;
constexpr int STATE_BYTES = 96;
/// The honest players' version of the game, which the attackers give too, so that they find the same rooms.
constexpr char GAME_VERSION[] = "siege";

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
    return {std::move(name), LOBBY, {StreamingTable::ROOM_SIZE, true, properties, {"C0", "C1", "C2", "C3"}}};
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

/// Honest players come from 127.1.0.0 (in rooms) and 127.2.0.0 (newcomers) onwards; attackers have 127.0.0.2 and the
/// addresses after it.
constexpr int NEWCOMER_ADDRESSES = 1000;

/// A room of honest players, each with a socket of its own, whose updates and calls each say in which stretch of the
/// siege they were sent.
class HonestTable final : public StreamingTable {
public:
    HonestTable(int number, int firstSeat, int size, std::uint16_t port, const std::atomic<int>& stretch)
        : StreamingTable({.port = port,
                          .gameVersion = GAME_VERSION,
                          .room = roomFor(fmt::format("table-{}", number), false),
                          .socketPerPlayer = true},
                         firstSeat, size),
          stretch(stretch) {}

    /// By the stretch in which they were sent.
    std::array<long, HonestCrowd::MOST_STRETCHES> owed{};

private:
    void stream(std::size_t seat, const ViewId& avatar, int update) override {
        const int sentIn = stretch;
        send(seat, StateUpdate{avatar, std::string(STATE_BYTES, static_cast<char>('a' + sentIn))});
        owed.at(sentIn) += others();
        if (update % UPDATES_PER_CALL != 0) return;
        send(seat, RemoteCall{NO_PLAYER, avatar, "changeAnimationToMovement", {sentIn}});
        owed.at(sentIn) += others();
    }

    void heard(const ServerMessage& message) override {
        if (const auto* update = std::get_if<Relayed<StateUpdate>>(&message)) {
            if (!update->content.state.empty()) settle(update->content.state.front() - 'a');
        } else if (const auto* call = std::get_if<Relayed<RemoteCall>>(&message)) {
            const auto* sent =
                call->content.arguments.empty() ? nullptr : std::get_if<int>(&call->content.arguments[0]);
            if (sent) settle(*sent);
        }
    }

    void settle(int sent) {
        if (sent >= 0 && sent < std::ssize(owed)) --owed[sent];
    }

    const std::atomic<int>& stretch;
};

}  // namespace

class HonestCrowd::Tables {
public:
    Tables(std::uint16_t port, int players, const std::atomic<int>& stretch) {
        for (int seated = 0; seated < players; seated += StreamingTable::ROOM_SIZE) {
            tables.emplace_back(seated / StreamingTable::ROOM_SIZE, seated,
                                std::min(StreamingTable::ROOM_SIZE, players - seated), port, stretch);
        }
        for (HonestTable& table : tables) table.open();
        const double end = steadySeconds() + StreamingTable::SEATING_LIMIT;
        while (!std::ranges::all_of(tables, &StreamingTable::seated) && steadySeconds() < end) {
            for (HonestTable& table : tables) table.step(false);
            std::this_thread::sleep_for(1ms);
        }
        if (!std::ranges::all_of(tables, &StreamingTable::seated))
            throw std::runtime_error("not every honest player was seated");
        for (HonestTable& table : tables) table.startStreams();
        for (int first = 0; first < TABLE_THREADS; ++first) {
            threads.emplace_back([this, first](const std::stop_token& stop) {
                run(first, stop, true);
                run(first, {}, false, steadySeconds() + StreamingTable::DRAIN_SECONDS);
            });
        }
    }

    void stop() { threads.clear(); }
    std::vector<long> lost() const {
        std::vector<long> owed(HonestCrowd::MOST_STRETCHES);
        for (const HonestTable& table : tables) {
            for (std::size_t index = 0; index < owed.size(); ++index) owed[index] += table.owed[index];
        }
        return owed;
    }

private:
    void run(int first, const std::stop_token& stop, bool streaming, double until = 1e300) {
        while ((!streaming || !stop.stop_requested()) && steadySeconds() < until) {
            for (std::size_t index = first; index < tables.size(); index += TABLE_THREADS)
                tables[index].step(streaming);
            std::this_thread::sleep_for(500us);
        }
    }

    std::deque<HonestTable> tables;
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
              host(Endpoint::open(1, loopbackAddress(2, number % NEWCOMER_ADDRESSES))),
              guest(Endpoint::open(1, loopbackAddress(2, number % NEWCOMER_ADDRESSES))),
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
                send(*host, 0, Hello{PROTOCOL, GAME_VERSION, now});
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
                send(*guest, 0, Hello{PROTOCOL, GAME_VERSION, now});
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
    if (players < StreamingTable::ROOM_SIZE)
        throw std::runtime_error(fmt::format("at least {} players", StreamingTable::ROOM_SIZE));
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
