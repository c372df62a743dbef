#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qm {

/// Where a siege's attacks are aimed, and what they know of the honest players.
struct SiegeTarget {
    std::uint16_t port = 0;
    std::vector<std::string> owners;  ///< accounts whose owners sign in
    std::string decoy;                ///< a registered account that nobody uses
    std::function<double()> residentMegabytes;
    /// An attack on memory lets go once the server holds this much, so as not to starve the machine.
    double memoryCapMegabytes = 1024;
};

/// One attack of a siege. It runs from loopback addresses of its own (127.0.0.2 and up) for about that many seconds,
/// lets go of everything, and returns what it saw as `key=value` pairs.
struct SiegeAttack {
    const char* name;
    std::string (*run)(const SiegeTarget& target, double seconds);
};

/// In the order in which a siege runs them.
const std::vector<SiegeAttack>& siegeAttacks();

}  // namespace qm
