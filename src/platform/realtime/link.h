#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/realtime/wire/address.h"
#include "platform/realtime/wire/messages.h"

namespace qm {

/// One connection to a rooms server. It runs on a thread of its own, so that neither looking up a name nor loading a
/// scene holds up the other, and so that round trips are measured without the frame in them.
class Link {
public:
    struct Candidate {
        RegionCode region;
        ServerAddress address;
    };

    /// Tries all candidates at once, and stays with the one that answers first: the one with the best ping.
    Link(std::vector<Candidate> candidates, std::string gameVersion);
    /// Says goodbye, without waiting for it.
    ~Link();

    void send(wire::Packet packet);
    /// Appends what has arrived. The first message is the `Welcome`, with the region that was chosen. False once the
    /// connection has failed or is lost, and nothing more will come.
    bool receive(std::deque<wire::ServerMessage>& messages);

    /// The server's clock, in seconds.
    double serverTime() const;
    /// In seconds.
    double roundTrip() const;

private:
    struct Shared;
    class Worker;

    std::shared_ptr<Shared> shared;
};

}  // namespace qm
