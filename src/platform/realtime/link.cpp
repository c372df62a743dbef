/*
 * Runs a connection on a detached thread and passes packets and messages between it and the frame
 * through two queues behind one mutex. The thread dials each distinct address, greets the peers
 * that connect, keeps the first that answers with a Welcome and drops the others. From then on
 * each round takes in what arrived, sends the outbox and now and then asks for the time. `Shared`
 * belongs to both sides, so the thread may outlive its Link.
 */
#include "platform/realtime/link.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/realtime/wire/endpoint.h"

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr auto SERVICE_PERIOD = 10ms;
/// Enough for the goodbye to leave when the program is about to end; a name lookup that hangs is not waited for.
constexpr auto GOODBYE_WAIT = 20ms;
constexpr double CONNECT_TIMEOUT = 5;
constexpr double TIME_REQUEST_PERIOD = 0.5;
// At two requests a second these cover about the last four seconds, so a quick answer from long
// ago does not hold the clock offset for good.
constexpr std::size_t TIME_SAMPLES = 8;
/// More unread messages than this end the connection.
constexpr std::size_t LARGEST_INBOX = 50'000;

}  // namespace

struct Link::Shared {
    ~Shared() { close(alarm); }

    // Guards the outbox, the inbox and `ended`; the atomics below are read without it.
    std::mutex mutex;
    std::vector<wire::Packet> outbox;
    std::vector<wire::ServerMessage> inbox;
    bool ended = false;

    std::atomic<bool> closing = false;
    std::atomic<double> clockOffset = 0;
    std::atomic<double> roundTrip = 0;
    const int alarm = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::promise<void> finished;
};

class Link::Worker {
public:
    Worker(Shared& shared, std::vector<Candidate> candidates, std::string gameVersion)
        : shared(shared), candidates(std::move(candidates)), gameVersion(std::move(gameVersion)) {}

    void run() {
        if (!endpoint) return;
        dial();
        const double giveUpAt = wire::steadySeconds() + CONNECT_TIMEOUT;
        // Emptying `dialled` is how the methods below end the loop. The time limit counts only
        // until a server is settled on.
        while (!shared.closing && !dialled.empty() && (server || wire::steadySeconds() < giveUpAt)) {
            for (const wire::Endpoint::Event& event : endpoint->exchange()) take(event);
            if (server) sendWaiting();
            endpoint->flush();
            endpoint->wait(SERVICE_PERIOD, shared.alarm);
        }
    }

private:
    struct TimeSample {
        double roundTrip;
        double clockOffset;
    };

    void dial() {
        for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
            // `find` gives the first candidate with this address, so a later one that shares it is
            // not dialled again: of A, A, B, only the first A and B are.
            if (std::ranges::find(candidates, candidate->address, &Candidate::address) != candidate) continue;
            if (const auto peer = endpoint->connect(candidate->address)) dialled[*peer] = *candidate;
        }
    }

    void take(const wire::Endpoint::Event& event) {
        using enum wire::Endpoint::Event::Kind;
        if (!dialled.contains(event.peer)) return;
        if (event.kind == Disconnected) {
            dialled.erase(event.peer);
        } else if (event.kind == Connected) {
            send(event.peer, wire::Hello{.gameVersion = gameVersion, .sentAt = wire::steadySeconds()});
        } else if (std::optional<wire::ServerMessage> message = wire::decodeServerMessage(event.bytes)) {
            receive(event.peer, std::move(*message));
        }
    }

    void receive(int peer, wire::ServerMessage message) {
        auto* welcome = std::get_if<wire::Welcome>(&message);
        // Until a server is settled on only a Welcome counts, and afterwards everything but a
        // Welcome.
        if (server.has_value() == (welcome != nullptr)) return;
        if (welcome) settleOn(peer, *welcome);
        if (const auto* reply = std::get_if<wire::TimeReply>(&message)) return measure(*reply);

        const std::lock_guard lock(shared.mutex);
        shared.inbox.push_back(std::move(message));
        if (shared.inbox.size() > LARGEST_INBOX) dialled.clear();
    }

    /// Of several regions at one address, the one that the server says it stands in.
    void settleOn(int peer, wire::Welcome& welcome) {
        const Candidate chosen = dialled.at(peer);
        const auto isClaimed = [&](const Candidate& other) {
            return other.address == chosen.address && other.region == welcome.region;
        };
        // The server's claim stands only if that region was a candidate at the same address;
        // otherwise the region that was dialled is reported.
        if (std::ranges::none_of(candidates, isClaimed)) welcome.region = chosen.region;
        for (const auto& [other, candidate] : dialled) {
            if (other != peer) endpoint->drop(other);
        }
        dialled = {{peer, chosen}};
        server = peer;
        measure(welcome.time);
    }

    /// The quickest of the recent answers tells the time best.
    void measure(const wire::TimeReply& reply) {
        const double now = wire::steadySeconds();
        const double roundTrip = now - reply.askedAt;
        if (roundTrip < 0) return;
        // Takes both ways as equally long. Asked at 10.0 and answered with 500.0 at 10.2, the trip
        // is 0.2, the server's clock now stands at 500.1, and the offset is 489.9.
        samples.push_back({roundTrip, reply.serverTime + roundTrip / 2 - now});
        if (samples.size() > TIME_SAMPLES) samples.pop_front();
        shared.clockOffset = std::ranges::min(samples, {}, &TimeSample::roundTrip).clockOffset;
        // Moves a quarter of the way to each new value: 0.1 followed by 0.2 gives 0.125.
        shared.roundTrip = samples.size() == 1 ? roundTrip : std::lerp(shared.roundTrip.load(), roundTrip, 0.25);
    }

    void sendWaiting() {
        eventfd_t rings = 0;
        // Cleared before the outbox is taken. The other way round, the ring for a packet added in
        // between would be lost, and the packet would wait for the next round.
        eventfd_read(shared.alarm, &rings);
        std::unique_lock lock(shared.mutex);
        const std::vector<wire::Packet> waiting = std::exchange(shared.outbox, {});
        lock.unlock();
        for (const wire::Packet& packet : waiting) endpoint->send(*server, packet);

        if (wire::steadySeconds() < lastTimeRequest + TIME_REQUEST_PERIOD) return;
        lastTimeRequest = wire::steadySeconds();
        send(*server, wire::TimeRequest{lastTimeRequest});
    }

    void send(int peer, const wire::ClientMessage& message) {
        if (const auto packet = wire::encode(message)) endpoint->send(peer, *packet);
    }

    Shared& shared;
    const std::vector<Candidate> candidates;
    const std::string gameVersion;
    const std::unique_ptr<wire::Endpoint> endpoint = wire::Endpoint::open(REGION_COUNT);
    std::map<int, Candidate> dialled;  // by peer
    std::optional<int> server;
    std::deque<TimeSample> samples;
    double lastTimeRequest = 0;
};

Link::Link(std::vector<Candidate> candidates, std::string gameVersion) : shared(std::make_shared<Shared>()) {
    // With nobody to call, as on a device without a network, the failure comes on the very next frame.
    shared->ended = candidates.empty();
    std::thread([shared = shared, candidates = std::move(candidates), gameVersion = std::move(gameVersion)] {
        if (!candidates.empty()) Worker(*shared, candidates, gameVersion).run();
        // The worker and its endpoint are gone by now, so the destructor's wait covers their
        // closing too.
        const std::lock_guard lock(shared->mutex);
        shared->ended = true;
        shared->finished.set_value();
    }).detach();
}

Link::~Link() {
    shared->closing = true;
    eventfd_write(shared->alarm, 1);
    shared->finished.get_future().wait_for(GOODBYE_WAIT);
}

void Link::send(wire::Packet packet) {
    const std::lock_guard lock(shared->mutex);
    if (shared->ended) return;
    shared->outbox.push_back(std::move(packet));
    // The worker takes the whole outbox at once, so only the first packet of a batch has to ring.
    if (shared->outbox.size() == 1) eventfd_write(shared->alarm, 1);
}

bool Link::receive(std::deque<wire::ServerMessage>& messages) {
    const std::lock_guard lock(shared->mutex);
    // Messages that came before the end are still handed over along with the false.
    std::ranges::move(std::exchange(shared->inbox, {}), std::back_inserter(messages));
    return !shared->ended;
}

double Link::serverTime() const {
    return wire::steadySeconds() + shared->clockOffset;
}

double Link::roundTrip() const {
    return shared->roundTrip;
}

}  // namespace qm
