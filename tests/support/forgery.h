#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/realtime/wire/messages.h"

namespace qm {

/// Makes up what a hostile peer might send.
class Forger {
public:
    explicit Forger(std::uint64_t seed) : dice(seed) {}

    /// A well-formed call or stream for one of the views, with any content.
    wire::ClientMessage roomMessage();
    /// Any message of a client, or of a server, that is cut short, runs on or has bytes changed; or plain noise.
    std::string brokenClientMessage();
    std::string brokenServerMessage();

    std::vector<ViewId> views{{0, 1}, {1, 1}, {2, 1}};
    std::vector<std::string> methods{"call"};
    /// Streams as the game writes them, to be bent.
    std::vector<std::string> states{"state"};

private:
    template <class T>
    T anyOf(const std::vector<T>& choices) {
        return choices[dice.range(0, static_cast<int>(choices.size()))];
    }
    wire::Argument argument();
    std::string damaged(std::string bytes);

    Random dice;
};

}  // namespace qm
