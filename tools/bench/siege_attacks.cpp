#include "bench/siege_attacks.h"

#include <algorithm>
#include <array>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "bench/siege_tls.h"
#include "platform/cloud/wire/json.h"
#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"
#include "platform/core/random.h"
#include "platform/realtime/wire/endpoint.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using namespace wire;

const std::string LOBBY = "mainSqlLobby";

double secondsSince(double start) {
    return steadySeconds() - start;
}

/// Services the endpoint until the deadline, handing each event to `take`.
template <class Take>
void exchangeUntil(Endpoint& endpoint, double deadline, Take take) {
    while (steadySeconds() < deadline) {
        for (const Endpoint::Event& event : endpoint.exchange()) take(event);
        endpoint.wait(1ms);
    }
}

void send(Endpoint& endpoint, int peer, const ClientMessage& message) {
    endpoint.send(peer, encode(message).value());
}

/// Opens as many room connections as the server has, from one address, greets and holds them.
std::string holdEveryConnection(const SiegeTarget& target, double seconds) {
    constexpr int WANTED = Endpoint::LARGEST_CAPACITY;
    const double start = steadySeconds();
    const std::unique_ptr<Endpoint> endpoint = Endpoint::open(WANTED, "127.0.0.2");
    if (!endpoint) throw std::runtime_error("no socket on 127.0.0.2");
    for (int count = 0; count < WANTED; ++count) endpoint->connect({"127.0.0.1", target.port});
    std::vector<bool> held(WANTED);
    int connected = 0;
    int most = 0;
    double mostAt = 0;
    exchangeUntil(*endpoint, start + seconds, [&](const Endpoint::Event& event) {
        if (event.kind == Endpoint::Event::Kind::Connected) {
            send(*endpoint, event.peer, Hello{PROTOCOL, "siege", steadySeconds()});
            held[event.peer] = true;
            if (++connected > most) std::tie(most, mostAt) = std::pair(connected, secondsSince(start));
        } else if (event.kind == Endpoint::Event::Kind::Disconnected && held[event.peer]) {
            held[event.peer] = false;
            --connected;
        }
    });
    return fmt::format("asked={} held={} full_after_s={:.1f} still_held={}", WANTED, most, mostAt, connected);
}

/// The first datagram of a room connection, as a client sends it, with a connection number of its own.
std::array<unsigned char, 50> connectRequest(std::uint32_t connection, std::uint16_t outgoingPeer) {
    constexpr std::uint16_t UNASSIGNED_PEER = 0x0fff;
    constexpr unsigned char CONNECT_NEEDING_ACKNOWLEDGEMENT = 2 | 0x80;
    std::array<unsigned char, 50> bytes{};
    std::size_t at = 0;
    const auto put = [&](std::uint32_t value, int size) {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) bytes[at++] = (value >> shift) & 0xff;
    };
    put(UNASSIGNED_PEER, 2);  // the peer of the packet's header, and no sending time
    put(CONNECT_NEEDING_ACKNOWLEDGEMENT, 1);
    put(0xff, 1);  // no channel
    put(1, 2);     // the first reliable sequence number
    put(outgoingPeer, 2);
    put(0xff, 1);  // either session number will do
    put(0xff, 1);
    put(1392, 4);   // the MTU
    put(32768, 4);  // the window
    put(2, 4);      // channels
    put(0, 4);      // no bandwidth limits, in or out
    put(0, 4);
    put(5000, 4);  // the throttle's interval, acceleration and deceleration
    put(2, 4);
    put(2, 4);
    put(connection, 4);
    put(0, 4);  // no data
    return bytes;
}

/// Asks for connections from a plain UDP socket, and never answers the server's replies.
std::string leaveConnectionsHalfOpen(const SiegeTarget& target, double seconds) {
    constexpr int REQUESTS = 5000;
    const double start = steadySeconds();
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0};
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(target.port)};
    inet_pton(AF_INET, "127.0.0.3", &local.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (descriptor < 0 || bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        if (descriptor >= 0) close(descriptor);
        throw std::runtime_error("no socket on 127.0.0.3");
    }
    Random dice(3);
    std::size_t bytes = 0;
    for (int count = 0; count < REQUESTS; ++count) {
        const auto request = connectRequest(static_cast<std::uint32_t>(dice.next()), count % 0x0fff);
        const ssize_t sent = sendto(descriptor, request.data(), request.size(), 0,
                                    reinterpret_cast<const sockaddr*>(&server), sizeof server);
        bytes += sent > 0 ? static_cast<std::size_t>(sent) : 0;
        // A short breath now and then, so that loopback's own buffers do not throw them away.
        if (count % 500 == 499) std::this_thread::sleep_for(2ms);
    }
    const double sending = secondsSince(start);
    while (steadySeconds() < start + seconds) std::this_thread::sleep_for(10ms);
    close(descriptor);
    return fmt::format("requests={} kb={:.0f} sent_in_s={:.3f}", REQUESTS, static_cast<double>(bytes) / 1000, sending);
}

/// As long as a search may be, and matching nothing.
std::string fruitlessFilter() {
    std::string filter = "(";
    for (int term = 0; filter.size() < wire::MAX_FILTER_BYTES - 48; ++term) {
        filter += fmt::format(R"({}C0 = "Nowhere_{}_0")", term == 0 ? "" : " OR ", term);
    }
    return filter + ") AND C1 = 1 AND C3 = 0";
}

/// Many connections from one address, each with a search under way at all times. One that the server drops for asking
/// too much is made again.
std::string searchWithoutEnd(const SiegeTarget& target, double seconds) {
    constexpr int CONNECTIONS = 2000;
    constexpr double GIVE_UP = 2;
    constexpr long MOST_CONNECTIONS_MADE = 200'000;
    struct Searcher {
        bool greeted = false;
        bool waiting = false;
        double lastAsked = 0;
    };
    const double start = steadySeconds();
    const std::unique_ptr<Endpoint> endpoint = Endpoint::open(CONNECTIONS, "127.0.0.4");
    if (!endpoint) throw std::runtime_error("no socket on 127.0.0.4");
    for (int count = 0; count < CONNECTIONS; ++count) endpoint->connect({"127.0.0.1", target.port});
    const std::string filter = fruitlessFilter();
    std::vector<Searcher> searchers(CONNECTIONS);
    long asked = 0;
    long answered = 0;
    long made = CONNECTIONS;
    long dropped = 0;
    int mostGreeted = 0;
    int greeted = 0;
    while (steadySeconds() < start + seconds) {
        for (const Endpoint::Event& event : endpoint->exchange()) {
            Searcher& searcher = searchers[event.peer];
            if (event.kind == Endpoint::Event::Kind::Connected) send(*endpoint, event.peer, Hello{PROTOCOL, "siege"});
            if (event.kind == Endpoint::Event::Kind::Disconnected) {
                greeted -= searcher.greeted;
                searcher = {};
                ++dropped;
                if (made < MOST_CONNECTIONS_MADE && endpoint->connect({"127.0.0.1", target.port})) ++made;
            }
            const std::optional<ServerMessage> message = decodeServerMessage(event.bytes);
            if (!message) continue;
            if (std::holds_alternative<Welcome>(*message)) {
                searcher.greeted = true;
                mostGreeted = std::max(mostGreeted, ++greeted);
            }
            if (std::holds_alternative<RoomRefused>(*message) || std::holds_alternative<RoomJoined>(*message)) {
                searcher.waiting = false;
                ++answered;
            }
        }
        const double now = steadySeconds();
        for (int peer = 0; peer < CONNECTIONS; ++peer) {
            Searcher& searcher = searchers[peer];
            if (!searcher.greeted || (searcher.waiting && now < searcher.lastAsked + GIVE_UP)) continue;
            send(*endpoint, peer, JoinRandomRoom{LOBBY, filter});
            searcher = {true, true, now};
            ++asked;
        }
        endpoint->wait(1ms);
    }
    return fmt::format("connections={} made={} dropped={} filter_bytes={} searches={} answered={}", mostGreeted, made,
                       dropped, filter.size(), asked, answered);
}

/// Random joins that ask for no condition at all, or for exactly the private rooms.
std::string joinPrivateRooms(const SiegeTarget& target, double seconds) {
    constexpr int CONNECTIONS = 32;
    constexpr double PAUSE = 0.25;
    constexpr double STAY = 0.3;
    struct Prowler {
        double nextMove = 1e300;
        bool inRoom = false;
        int searches = 0;
    };
    const double start = steadySeconds();
    const std::unique_ptr<Endpoint> endpoint = Endpoint::open(CONNECTIONS, "127.0.0.5");
    if (!endpoint) throw std::runtime_error("no socket on 127.0.0.5");
    for (int count = 0; count < CONNECTIONS; ++count) endpoint->connect({"127.0.0.1", target.port});
    std::vector<Prowler> prowlers(CONNECTIONS);
    int searches = 0;
    int entered = 0;
    int enteredPrivate = 0;
    while (steadySeconds() < start + seconds) {
        const double now = steadySeconds();
        for (const Endpoint::Event& event : endpoint->exchange()) {
            Prowler& prowler = prowlers[event.peer];
            if (event.kind == Endpoint::Event::Kind::Connected) send(*endpoint, event.peer, Hello{PROTOCOL, "siege"});
            const std::optional<ServerMessage> message = decodeServerMessage(event.bytes);
            if (!message) continue;
            if (std::holds_alternative<Welcome>(*message)) prowler.nextMove = now;
            if (const auto* joined = std::get_if<RoomJoined>(&*message)) {
                const PropertyValue* hidden = findProperty(joined->properties, "C3");
                ++entered;
                enteredPrivate += hidden && *hidden == PropertyValue(1);
                prowler = {now + STAY, true, prowler.searches};
            } else if (std::holds_alternative<RoomRefused>(*message)) {
                prowler.nextMove = now + PAUSE;
            }
        }
        for (int peer = 0; peer < CONNECTIONS; ++peer) {
            Prowler& prowler = prowlers[peer];
            if (now < prowler.nextMove) continue;
            if (prowler.inRoom) {
                send(*endpoint, peer, LeaveRoom{});
                prowler = {now + PAUSE, false, prowler.searches};
                continue;
            }
            send(*endpoint, peer, JoinRandomRoom{LOBBY, prowler.searches++ % 2 == 0 ? "" : "C3 = 1"});
            prowler.nextMove = now + 2;  // until the answer
            ++searches;
        }
        endpoint->wait(1ms);
    }
    return fmt::format("searches={} entered={} entered_private={}", searches, entered, enteredPrivate);
}

Json wrongSignIn(const std::string& address) {
    return {{"email", address}, {"password", "not-the-password-1"}, {"forceCreate", true}};
}

/// Ten wrong passwords at an owner's account from each of three addresses. A guess that the server turns away unjudged
/// is made again, a few times at most.
std::string guessPasswords(const SiegeTarget& target, double seconds) {
    constexpr int GUESSES = 10;
    constexpr int MOST_TRIES = 2 * GUESSES;
    const double start = steadySeconds();
    std::atomic<int> refused = 0;
    std::atomic<int> admitted = 0;
    std::atomic<int> judgedWrong = 0;
    {
        std::vector<std::jthread> guessers;
        for (const char* from : {"127.0.0.6", "127.0.0.7", "127.0.0.8"}) {
            guessers.emplace_back([&, from] {
                SiegeConnection connection(from, target.port);
                for (int tries = 0, judged = 0;
                     judged < GUESSES && tries < MOST_TRIES && steadySeconds() < start + seconds; ++tries) {
                    const int status =
                        connection.call("authenticateEmail", writeJson(wrongSignIn(target.owners.at(0)))).status;
                    judged += status == cloudwire::status::FORBIDDEN || status == cloudwire::status::OK;
                    (status == cloudwire::status::OK ? admitted : refused) += 1;
                    judgedWrong += status == cloudwire::status::FORBIDDEN;
                }
            });
        }
    }
    const double guessing = secondsSince(start);
    while (steadySeconds() < start + seconds) std::this_thread::sleep_for(10ms);
    return fmt::format("guesses={} judged_wrong={} admitted={} guessing_s={:.1f}", refused + admitted,
                       judgedWrong.load(), admitted.load(), guessing);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// How long a sign-in takes to be refused, for an address that is registered and for one that is not.
std::string timeRefusals(const SiegeTarget& target, double seconds) {
    constexpr int ROUNDS = 8;
    const double start = steadySeconds();
    SiegeConnection connection("127.0.0.9", target.port);
    const auto timed = [&](const std::string& address) {
        const double asked = steadySeconds();
        connection.call("mergeEmail", writeJson(wrongSignIn(address)));
        return secondsSince(asked) * 1000;
    };
    std::vector<double> registered;
    std::vector<double> unknown;
    for (int round = 0; round < ROUNDS && steadySeconds() < start + seconds; ++round) {
        registered.push_back(timed(target.decoy));
        unknown.push_back(timed(fmt::format("nobody{}.{}@example.org", round, randomToken().substr(0, 8))));
    }
    while (steadySeconds() < start + seconds) std::this_thread::sleep_for(10ms);
    return fmt::format("registered_ms={:.1f} unknown_ms={:.1f}", median(registered), median(unknown));
}

/// Fills an account with the largest saves it takes, then asks for them on many connections and reads nothing.
std::string askAndNeverRead(const SiegeTarget& target, double seconds) {
    constexpr int CONNECTIONS = 200;
    constexpr int MOST_ENTITIES = 64;
    constexpr int SMALL_WINDOW = 64 << 10;
    const double start = steadySeconds();
    std::string token;
    int stored = 0;
    {
        SiegeConnection setUp("127.0.0.10", target.port);
        const Json session = parseJson(
            setUp.call("authenticateAnonymous", writeJson({{"anonymousId", randomToken()}, {"profileId", ""}})).body);
        token = textOf(memberOf(memberOf(session, "data"), "sessionId"));
        const std::string filler(cloudwire::MAX_REQUEST_BYTES - 1024, 'x');
        const std::string entity = writeJson({{"entityType", "hoard"}, {"data", {{"filler", filler}}}});
        while (stored < MOST_ENTITIES && steadySeconds() < start + seconds / 2 &&
               setUp.call("createEntity", entity, token).status == cloudwire::status::OK) {
            ++stored;
        }
    }
    std::vector<std::unique_ptr<SiegeConnection>> hoarders;
    const std::string ask = writeJson({{"entityType", "hoard"}});
    for (int count = 0; count < CONNECTIONS && steadySeconds() < start + seconds; ++count) {
        try {
            auto connection = std::make_unique<SiegeConnection>("127.0.0.10", target.port, SMALL_WINDOW);
            if (connection->post("readEntities", ask, token)) hoarders.push_back(std::move(connection));
        } catch (const std::exception&) {
            break;  // the server takes no more from this address
        }
    }
    bool capped = false;
    while (steadySeconds() < start + seconds && !capped) {
        capped = target.residentMegabytes() > target.memoryCapMegabytes;
        std::this_thread::sleep_for(20ms);
    }
    return fmt::format("stored_kb={} connections={} let_go_at_cap={}", stored * (cloudwire::MAX_REQUEST_BYTES >> 10),
                       hoarders.size(), capped ? 1 : 0);
}

}  // namespace

const std::vector<SiegeAttack>& siegeAttacks() {
    static const std::vector<SiegeAttack> attacks = {
        {"every-connection", holdEveryConnection},
        {"endless-searches", searchWithoutEnd},
        {"private-rooms", joinPrivateRooms},
        {"password-guesses", guessPasswords},
        {"refusal-timing", timeRefusals},
        {"unread-saves", askAndNeverRead},
        // Last, since on a server without a defence its harm outlasts it by half a minute.
        {"half-open", leaveConnectionsHalfOpen},
    };
    return attacks;
}

}  // namespace qm
