#pragma once

#include <algorithm>

namespace qm {

/// How much one client may ask of the server, counted in bytes. A player needs a few thousand a second, and a master
/// client some tens of thousands at once for each newcomer.
class Allowance {
public:
    static constexpr double PER_SECOND = 128 << 10;
    static constexpr double MOST_SAVED = 1 << 20;

    /// False, and nothing is taken, when it does not reach.
    bool spend(double cost, double now) {
        left = std::min(MOST_SAVED, left + (now - lastSpent) * PER_SECOND);
        lastSpent = now;
        if (left < cost) return false;
        left -= cost;
        return true;
    }

private:
    double left = MOST_SAVED;
    double lastSpent = 0;
};

}  // namespace qm
