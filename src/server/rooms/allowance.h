#pragma once

#include <algorithm>

namespace qm {

/// How much one client may ask of the server, counted in bytes. A player needs a few thousand a second, and a master
/// client some tens of thousands at once for each newcomer. An address has the allowance of a few clients.
class Allowance {
public:
    static constexpr double PER_SECOND = 128 << 10;
    static constexpr double MOST_SAVED = 1 << 20;

    explicit Allowance(double clients = 1) : clients(clients), left(MOST_SAVED * clients) {}

    /// False, and nothing is taken, when it does not reach.
    bool spend(double cost, double now) {
        refill(now);
        if (left < cost) return false;
        left -= cost;
        return true;
    }
    /// Takes it even when that runs into debt: for work that is known only once it is done.
    void charge(double cost, double now) {
        refill(now);
        left -= cost;
    }
    bool whole(double now) const { return left + (now - lastSpent) * PER_SECOND * clients >= MOST_SAVED * clients; }

private:
    void refill(double now) {
        left = std::min(MOST_SAVED * clients, left + (now - lastSpent) * PER_SECOND * clients);
        lastSpent = now;
    }

    double clients;
    double left;
    double lastSpent = 0;
};

}  // namespace qm
