/*
 * Keeps a row with a time for each account and peer, and no more than `PEERS_OF_AN_ACCOUNT` rows
 * for an account. `trust` writes and trims in one transaction, while `trusts` only looks.
 */
#include "server/accounts/trusted_peers.h"

#include "server/accounts/database.h"

namespace qm {

void TrustedPeers::trust(const std::string& account, const std::string& peer, std::int64_t now) {
    database.transaction([&] {
        database.run(
            "INSERT INTO trusted_peers (account, peer, trusted) VALUES (?, ?, ?) ON CONFLICT (account, peer) "
            "DO UPDATE SET trusted = excluded.trusted",
            {account, peer, now});
        // Runs after the insert, so that a ninth peer pushes out the one trusted longest ago.
        // Ordering by `peer` too settles equal times.
        database.run(
            "DELETE FROM trusted_peers WHERE account = ?1 AND peer NOT IN "
            "(SELECT peer FROM trusted_peers WHERE account = ?1 ORDER BY trusted DESC, peer LIMIT ?2)",
            {account, PEERS_OF_AN_ACCOUNT});
    });
}

bool TrustedPeers::trusts(const std::string& account, const std::string& peer) {
    bool found = false;
    database.transaction([&] {
        found = !database.run("SELECT 1 FROM trusted_peers WHERE account = ? AND peer = ?", {account, peer}).empty();
    });
    return found;
}

}  // namespace qm
