#pragma once

#include <cstdint>
#include <string>

namespace qm {

class Database;

/// Remembers, for each account, the last few addresses from which its password was given right, so that guesses
/// from elsewhere cannot lock its owner out. Kept in the database, so that every server on it knows them. Safe to use
/// from any thread, but not inside a transaction.
class TrustedPeers {
public:
    explicit TrustedPeers(Database& database) : database(database) {}

    void trust(const std::string& account, const std::string& peer, std::int64_t now);
    bool trusts(const std::string& account, const std::string& peer);

private:
    static constexpr std::int64_t PEERS_OF_AN_ACCOUNT = 8;

    Database& database;
};

}  // namespace qm
