#pragma once

#include <filesystem>
#include <string>

namespace qm {

struct SiegeOptions {
    /// For all the attacks together; each has an equal share.
    double seconds = 70;
    /// Honest players in rooms of six, who stream all along.
    int players = 60;
    /// Empty for the `quillmoss-server` beside this program.
    std::filesystem::path server;
    double memoryCapMegabytes = 1024;
    /// The names of the attacks to run, separated by commas; empty for all. They run in their usual order.
    std::string only;
};

/// Starts a real server, and has honest players use it while attackers from loopback addresses of their own
/// run one attack after another; prints a line for each attack and returns the `key=value` pairs of the whole.
std::string benchSiege(const SiegeOptions& options);

}  // namespace qm
