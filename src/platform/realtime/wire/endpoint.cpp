#include "platform/realtime/wire/endpoint.h"

#include <cstring>
#include <unordered_map>

#include <enet/enet.h>
#include <poll.h>

namespace qm::wire {
namespace {

/// One for each kind of delivery, so that streams do not wait behind a call that has to be sent again.
constexpr int CHANNELS = 2;
constexpr std::size_t MOST_WAITING_BYTES = 256 << 10;
constexpr int SERVER_SOCKET_BUFFER = 4 << 20;
constexpr int PACKET_HEADER_BYTES = 28;
/// The library reads this many at a time. Catching up in one go lets the answers share their datagrams.
constexpr enet_uint32 DATAGRAMS_A_ROUND = 256;
constexpr int MOST_ROUNDS = 32;

using Seconds = std::chrono::duration<double>;
constexpr double TIMEOUT_SECONDS = Seconds(Endpoint::TIMEOUT).count();
constexpr double KEEP_ALIVE_SECONDS = Seconds(Endpoint::KEEP_ALIVE).count();
/// How often the connections are looked over.
constexpr double UPKEEP_PERIOD = 0.02;
/// An endpoint that was not looked after for this long may have missed what its peers sent, and judges nobody until
/// they have had a `TIMEOUT` to be heard again.
constexpr double LONGEST_NEGLECT = 0.5;
/// Until a server answers, it is asked again this often, so that one that has just come back is found at once.
constexpr enet_uint32 KNOCK_MS = 250;
/// The library's own verdict, on a reliable message that nobody acknowledges, comes only after the endpoint's.
constexpr enet_uint32 LIBRARY_TIMEOUT_MS = 6000;

void configure(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, LIBRARY_TIMEOUT_MS * 2 / 3, LIBRARY_TIMEOUT_MS);
    // Left alone, the library thins out the streams whenever the round trip wavers.
    peer.packetThrottleDeceleration = 0;
}

/// The library takes only acknowledgements for signs of life, and doubles its wait at each try. On a lossy line, one
/// message that is unlucky four times would end a connection whose streams are flowing.
void noteSignOfLife(ENetPeer& peer) {
    constexpr enet_uint32 LONGEST_RETRY_MS = 1000;
    peer.earliestTimeout = 0;
    if (enet_list_empty(&peer.sentReliableCommands)) return;
    auto& oldest = *static_cast<ENetOutgoingCommand*>(enet_list_front(&peer.sentReliableCommands));
    oldest.roundTripTimeout = std::min(oldest.roundTripTimeout, LONGEST_RETRY_MS);
}

/// The library waits twice as long before each new try.
void knockAgainSoon(ENetPeer& peer) {
    for (ENetListIterator item = enet_list_begin(&peer.sentReliableCommands);
         item != enet_list_end(&peer.sentReliableCommands); item = item->next) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(item);
        command.roundTripTimeout = std::min(command.roundTripTimeout, KNOCK_MS);
    }
}

std::size_t weightOf(ENetList& waiting) {
    std::size_t weight = 0;
    for (ENetListIterator item = enet_list_begin(&waiting); item != enet_list_end(&waiting); item = item->next) {
        weight += 1 + reinterpret_cast<const ENetIncomingCommand*>(item)->fragmentCount / 64;
    }
    return weight;
}

/// Lets a listening host's slots go to many addresses rather than to whoever asks fastest. A request for a connection
/// takes a slot at once, and the connection is opened only when the asker answers; until then the slot is an opening,
/// which is cheap to forge. So openings live briefly, and make way for newer ones when there are too many.
class Doorkeeper {
public:
    Doorkeeper(ENetHost& enet, Admission rules)
        : enet(enet),
          rules(rules),
          mostOpenings(std::max<std::size_t>(1, enet.peerCount / 4)),
          openings(enet.peerCount) {
        enet.duplicatePeers = rules.perAddress;
    }

    /// For a datagram that asks for a connection: false to throw it away unread.
    bool admit(const ENetAddress& from, enet_uint32 connectId) {
        const double now = steadySeconds();
        // Looking at the slots costs something, so an address that asks too often is not even listened to.
        Bucket& asked = requests[(from.host * 2654435761u) >> (32 - REQUEST_BUCKETS_BITS)];
        if (asked.refill(now, MOST_REQUESTS, MOST_REQUESTS / 2.0) < 1) return false;
        asked.tokens -= 1;
        if (connectsLeft(from.host, now) < 1) return false;
        const Census census = countFor(from, connectId, now);
        if (census.repeated) return true;
        // Openings are cheap to forge, so an address's newest request wins over its older ones.
        const int room =
            static_cast<int>(std::min<double>(rules.perAddress - census.held, connectsLeft(from.host, now)));
        if (room < 1) return false;
        ENetPeer* given = nullptr;
        if (census.opening >= room) {
            given = census.oldestHere;
        } else if (census.openingsEverywhere >= mostOpenings || !census.free) {
            given = census.oldest;
        }
        ENetPeer* free = census.free;
        if (given) {
            // The asker may have taken the connection for opened already.
            enet_peer_disconnect_now(given, 0);
            free = !free || given < free ? given : free;
        }
        if (!free) return false;
        // The library takes the first free slot.
        openings[free - enet.peers] = {connectId, now};
        return true;
    }

    void opened(const ENetPeer& peer) {
        Bucket& share = shares[peer.address.host];
        share.tokens = share.refill(steadySeconds(), rules.connects, connectsPerSecond()) - 1;
    }

    /// Forgets the openings that have lasted too long, and the addresses that may connect as if new.
    void sweep() {
        const double now = steadySeconds();
        if (now < lastSweep + SWEEP_PERIOD) return;
        lastSweep = now;
        for (ENetPeer* peer = enet.peers; peer < enet.peers + enet.peerCount; ++peer) {
            if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
            if (now > openedAt(*peer, now) + Endpoint::OPENING_LIFETIME) enet_peer_disconnect_now(peer, 0);
        }
        std::erase_if(shares, [&](const auto& share) {
            return share.second.level(now, rules.connects, connectsPerSecond()) >= rules.connects;
        });
    }

private:
    static constexpr double SWEEP_PERIOD = 0.1;
    /// Requests for a connection from one address, in two seconds. The library asks again every second or so while
    /// it waits for an answer.
    static constexpr double MOST_REQUESTS = 16;
    /// Addresses share the counts of their requests by a hash, so that forged ones cannot fill the memory.
    static constexpr int REQUEST_BUCKETS_BITS = 16;

    /// Tokens that fill up at an even rate, to a limit. All are there at first.
    struct Bucket {
        double tokens = 0;
        double at = 0;

        double level(double now, double most, double perSecond) const {
            return std::min(most, tokens + (now - at) * perSecond);
        }
        double refill(double now, double most, double perSecond) {
            tokens = level(now, most, perSecond);
            at = now;
            return tokens;
        }
    };

    /// The slots, as a request from one address finds them.
    struct Census {
        bool repeated = false;  ///< a connection is being opened for the same request already
        int held = 0;           ///< opened by the address
        int opening = 0;        ///< and being opened
        std::size_t openingsEverywhere = 0;
        ENetPeer* free = nullptr;
        ENetPeer* oldestHere = nullptr;
        ENetPeer* oldest = nullptr;
    };

    Census countFor(const ENetAddress& from, enet_uint32 connectId, double now) {
        Census census;
        for (ENetPeer* peer = enet.peers; peer < enet.peers + enet.peerCount; ++peer) {
            if (peer->state == ENET_PEER_STATE_DISCONNECTED) {
                census.free = census.free ? census.free : peer;
                continue;
            }
            const bool sameHost = peer->address.host == from.host;
            // The library knows to ignore a repeated request.
            census.repeated = sameHost && peer->address.port == from.port && peer->connectID == connectId;
            if (census.repeated) return census;
            if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
                census.held += sameHost ? 1 : 0;
                continue;
            }
            ++census.openingsEverywhere;
            census.oldest = olderOf(census.oldest, *peer, now);
            if (sameHost) ++census.opening, census.oldestHere = olderOf(census.oldestHere, *peer, now);
        }
        return census;
    }

    struct Opening {
        enet_uint32 connectId = 0;
        double since = 0;
    };
    double connectsPerSecond() const { return rules.connects / rules.window; }
    /// The new connections that an address may still open.
    double connectsLeft(enet_uint32 host, double now) {
        const auto share = shares.find(host);
        return share == shares.end() ? rules.connects : share->second.refill(now, rules.connects, connectsPerSecond());
    }

    double openedAt(const ENetPeer& peer, double now) {
        Opening& opening = openings[&peer - enet.peers];
        if (opening.connectId != peer.connectID) opening = {peer.connectID, now};
        return opening.since;
    }

    ENetPeer* olderOf(ENetPeer* held, ENetPeer& peer, double now) {
        return held && openedAt(*held, now) <= openedAt(peer, now) ? held : &peer;
    }

    ENetHost& enet;
    Admission rules;
    std::size_t mostOpenings;
    std::vector<Opening> openings;                   // by slot
    std::unordered_map<enet_uint32, Bucket> shares;  // of new connections, by address
    std::vector<Bucket> requests = std::vector<Bucket>(1 << REQUEST_BUCKETS_BITS);
    double lastSweep = 0;
};

/// The doorkeeper of the host that is being serviced on this thread: the library's hook has no room for it.
thread_local Doorkeeper* servicing = nullptr;

/// Looks at datagrams that come from no connection, which are requests for one, before the library does.
int ENET_CALLBACK screen(ENetHost* enet, ENetEvent*) {
    ENetProtocolHeader header{};
    ENetProtocolConnect request{};
    const std::size_t length = enet->receivedDataLength;
    if (!servicing || length < sizeof header.peerID) return 0;
    std::memcpy(&header.peerID, enet->receivedData, sizeof header.peerID);
    const enet_uint16 peerId = ENET_NET_TO_HOST_16(header.peerID);
    const enet_uint16 slot = peerId & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (slot != ENET_PROTOCOL_MAXIMUM_PEER_ID) return 0;

    const std::size_t headerBytes = peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof header : sizeof header.peerID;
    if (peerId & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED || length < headerBytes + sizeof request) return 1;
    std::memcpy(&request, enet->receivedData + headerBytes, sizeof request);
    if ((request.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return 1;
    return servicing->admit(enet->receivedAddress, request.connectID) ? 0 : 1;
}

}  // namespace

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Endpoint::Host {
    static std::unique_ptr<Host> create(const ENetAddress* address, int capacity) {
        static const bool ready = enet_initialize() == 0;
        ENetHost* created = ready ? enet_host_create(address, capacity, CHANNELS, 0, 0) : nullptr;
        if (!created) return nullptr;
        created->maximumPacketSize = MAX_MESSAGE_BYTES;
        created->maximumWaitingData = MOST_WAITING_BYTES;
        return std::unique_ptr<Host>(new Host(created));
    }
    explicit Host(ENetHost* enet) : enet(enet), lastHeard(enet->peerCount), lastSent(enet->peerCount) {}
    ~Host() { enet_host_destroy(enet); }

    void guard(Admission rules) {
        doorkeeper = std::make_unique<Doorkeeper>(*enet, rules);
        enet->intercept = screen;
    }

    /// Nothing for a word that only keeps the connection alive.
    std::optional<Event> translate(const ENetEvent& event) {
        const int peer = static_cast<int>(event.peer - enet->peers);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Event{Event::Kind::Disconnected, peer};
        lastHeard[peer] = steadySeconds();
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            configure(*event.peer);
            lastSent[peer] = lastHeard[peer];
            if (doorkeeper) doorkeeper->opened(*event.peer);
            return Event{Event::Kind::Connected, peer};
        }
        noteSignOfLife(*event.peer);
        std::optional<Event> received;
        if (event.packet->dataLength > 0) {
            received =
                Event{Event::Kind::Received, peer, {event.packet->data, event.packet->data + event.packet->dataLength}};
        }
        enet_packet_destroy(event.packet);
        return received;
    }

    void send(int peer, const Packet& packet) {
        const enet_uint32 flags = packet.delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* copy = enet_packet_create(packet.bytes.data(), packet.bytes.size(), flags);
        if (copy && enet_peer_send(&enet->peers[peer], static_cast<enet_uint8>(packet.delivery), copy) != 0) {
            enet_packet_destroy(copy);
        }
        lastSent[peer] = steadySeconds();
    }

    /// Sends a word of nothing to the peers that have had nothing for a while, gives up those that have sent nothing
    /// for too long, and knocks again where a connection is still being made.
    void upkeep(std::vector<Event>& events) {
        const double now = steadySeconds();
        if (now < lastUpkeep + UPKEEP_PERIOD) return;
        if (now > lastUpkeep + LONGEST_NEGLECT) judgeFrom = now + TIMEOUT_SECONDS;
        lastUpkeep = now;
        for (std::size_t slot = 0; slot < enet->peerCount; ++slot) {
            ENetPeer& peer = enet->peers[slot];
            const int index = static_cast<int>(slot);
            if (peer.state == ENET_PEER_STATE_CONNECTING) knockAgainSoon(peer);
            if (peer.state != ENET_PEER_STATE_CONNECTED) continue;
            if (now > lastHeard[slot] + TIMEOUT_SECONDS && now >= judgeFrom) {
                enet_peer_disconnect_now(&peer, 0);
                events.push_back({Event::Kind::Disconnected, index});
            } else if (now >= lastSent[slot] + KEEP_ALIVE_SECONDS) {
                send(index, {{}, Delivery::Unreliable});
            }
        }
    }

    ENetHost* enet;
    std::vector<double> lastHeard;  // by peer
    std::vector<double> lastSent;
    double lastUpkeep = 0;
    double judgeFrom = 0;
    std::unique_ptr<Doorkeeper> doorkeeper;
};

Endpoint::Endpoint(std::unique_ptr<Host> host) : host(std::move(host)) {}

Endpoint::~Endpoint() {
    for (std::size_t peer = 0; peer < host->enet->peerCount; ++peer) drop(static_cast<int>(peer));
}

std::unique_ptr<Endpoint> Endpoint::open(int capacity, const std::string& from) {
    ENetAddress local{0, 0};
    if (!from.empty() && enet_address_set_host(&local, from.c_str()) != 0) return nullptr;
    std::unique_ptr<Host> host = Host::create(from.empty() ? nullptr : &local, capacity);
    return std::unique_ptr<Endpoint>(host ? new Endpoint(std::move(host)) : nullptr);
}

std::unique_ptr<Endpoint> Endpoint::listen(const ServerAddress& address, int capacity, Admission admission) {
    ENetAddress local{0, address.port};
    if (enet_address_set_host(&local, address.host.c_str()) != 0) return nullptr;
    std::unique_ptr<Host> host = Host::create(&local, capacity);
    if (!host) return nullptr;
    host->guard(admission);
    for (const auto option : {ENET_SOCKOPT_RCVBUF, ENET_SOCKOPT_SNDBUF}) {
        enet_socket_set_option(host->enet->socket, option, SERVER_SOCKET_BUFFER);
    }
    return std::unique_ptr<Endpoint>(new Endpoint(std::move(host)));
}

std::uint16_t Endpoint::port() const {
    return host->enet->address.port;
}

std::optional<int> Endpoint::connect(const ServerAddress& address) {
    ENetAddress remote{0, address.port};
    if (enet_address_set_host(&remote, address.host.c_str()) != 0) return std::nullopt;
    ENetPeer* peer = enet_host_connect(host->enet, &remote, CHANNELS, 0);
    if (!peer) return std::nullopt;
    return static_cast<int>(peer - host->enet->peers);
}

void Endpoint::drop(int peer) {
    enet_peer_disconnect_now(&host->enet->peers[peer], 0);
}

void Endpoint::send(int peer, const Packet& packet) {
    host->send(peer, packet);
}

void Endpoint::flush() {
    enet_host_flush(host->enet);
}

std::vector<Endpoint::Event> Endpoint::exchange() {
    std::vector<Event> events;
    Doorkeeper* const doorkeeper = host->doorkeeper.get();
    if (doorkeeper) doorkeeper->sweep();
    servicing = doorkeeper;
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        const enet_uint32 receivedBefore = host->enet->totalReceivedPackets;
        bool slotFreed = false;
        bool cutShort = false;
        ENetEvent event;
        // Servicing walks every slot, so the rest of what it brought in is only collected.
        for (int found = enet_host_service(host->enet, &event, 0); found > 0;
             found = enet_host_check_events(host->enet, &event)) {
            slotFreed = slotFreed || event.type == ENET_EVENT_TYPE_DISCONNECT;
            cutShort = cutShort || event.type == ENET_EVENT_TYPE_CONNECT;
            if (std::optional<Event> translated = host->translate(event)) events.push_back(std::move(*translated));
        }
        // The caller must learn of a free slot before somebody else can take it.
        if (slotFreed || (!cutShort && host->enet->totalReceivedPackets - receivedBefore < DATAGRAMS_A_ROUND)) break;
    }
    servicing = nullptr;
    host->upkeep(events);
    return events;
}

void Endpoint::wait(std::chrono::milliseconds limit, int alarm) const {
    pollfd watched[] = {{host->enet->socket, POLLIN, 0}, {alarm, POLLIN, 0}};
    poll(watched, std::size(watched), static_cast<int>(limit.count()));
}

std::size_t Endpoint::backlog(int peer) const {
    ENetPeer& held = host->enet->peers[peer];
    std::size_t pieces = enet_list_size(&held.outgoingCommands) + enet_list_size(&held.sentReliableCommands);
    for (std::size_t channel = 0; channel < held.channelCount; ++channel) {
        pieces += weightOf(held.channels[channel].incomingReliableCommands);
        pieces += weightOf(held.channels[channel].incomingUnreliableCommands);
    }
    return pieces;
}

std::uint32_t Endpoint::addressOf(int peer) const {
    return ENET_NET_TO_HOST_32(host->enet->peers[peer].address.host);
}

std::uint64_t Endpoint::bytesReceived() const {
    return host->enet->totalReceivedData + std::uint64_t{host->enet->totalReceivedPackets} * PACKET_HEADER_BYTES;
}

}  // namespace qm::wire
