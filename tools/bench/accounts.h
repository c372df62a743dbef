#pragma once

#include <string>

namespace qm {

/// Starts `servers` servers on loopback on one database, and has this many players read and save for a few seconds,
/// each as fast as the replies come and each through all the servers in turn; returns `key=value` pairs. `database` is
/// `sqlite`, `postgresql` (a new database on the server that `QUILLMOSS_TEST_DATABASE` names, as for the tests) or a
/// URL for `--database`.
/// `serverCores` above 0 gives each server that many cores of its own, as if each had a machine.
std::string benchAccounts(int clients, int servers, const std::string& database, int serverCores = 0);

}  // namespace qm
