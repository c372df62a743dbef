#include "platform/realtime/wire/endpoint.h"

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

void configure(ENetPeer& peer) {
    const auto limit = static_cast<enet_uint32>(Endpoint::TIMEOUT.count());
    enet_peer_timeout(&peer, 0, limit * 2 / 3, limit);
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

std::size_t weightOf(ENetList& waiting) {
    std::size_t weight = 0;
    for (ENetListIterator item = enet_list_begin(&waiting); item != enet_list_end(&waiting); item = item->next) {
        weight += 1 + reinterpret_cast<const ENetIncomingCommand*>(item)->fragmentCount / 64;
    }
    return weight;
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
        return std::unique_ptr<Host>(new Host{created});
    }
    ~Host() { enet_host_destroy(enet); }

    Event translate(const ENetEvent& event) const {
        const int peer = static_cast<int>(event.peer - enet->peers);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) return {Event::Kind::Disconnected, peer};
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            configure(*event.peer);
            return {Event::Kind::Connected, peer};
        }
        noteSignOfLife(*event.peer);
        Event received{
            Event::Kind::Received, peer, {event.packet->data, event.packet->data + event.packet->dataLength}};
        enet_packet_destroy(event.packet);
        return received;
    }

    ENetHost* enet;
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

std::unique_ptr<Endpoint> Endpoint::listen(const ServerAddress& address, int capacity) {
    ENetAddress local{0, address.port};
    if (enet_address_set_host(&local, address.host.c_str()) != 0) return nullptr;
    std::unique_ptr<Host> host = Host::create(&local, capacity);
    if (!host) return nullptr;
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
    const enet_uint32 flags = packet.delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* copy = enet_packet_create(packet.bytes.data(), packet.bytes.size(), flags);
    if (copy && enet_peer_send(&host->enet->peers[peer], static_cast<enet_uint8>(packet.delivery), copy) != 0) {
        enet_packet_destroy(copy);
    }
}

void Endpoint::flush() {
    enet_host_flush(host->enet);
}

std::vector<Endpoint::Event> Endpoint::exchange() {
    std::vector<Event> events;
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
            events.push_back(host->translate(event));
        }
        // The caller must learn of a free slot before somebody else can take it.
        if (slotFreed || (!cutShort && host->enet->totalReceivedPackets - receivedBefore < DATAGRAMS_A_ROUND)) break;
    }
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

std::uint64_t Endpoint::bytesReceived() const {
    return host->enet->totalReceivedData + std::uint64_t{host->enet->totalReceivedPackets} * PACKET_HEADER_BYTES;
}

}  // namespace qm::wire
