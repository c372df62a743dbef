#pragma once

#include <string>

namespace qm {

/// Starts a server on loopback, and has this many players read and save for a few seconds, each as fast as the replies
/// come; returns `key=value` pairs.
std::string benchAccounts(int clients);

}  // namespace qm
