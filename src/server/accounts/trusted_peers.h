#pragma once

#include <cstddef>
#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace qm {

/// Remembers, for each account, the last few addresses from which its password was given right, so that guesses
/// from elsewhere cannot lock its owner out. Past a bound it forgets the accounts that have gone longest without a
/// sign-in, so that it stays small. Safe to use from any thread.
class TrustedPeers {
public:
    void trust(const std::string& account, const std::string& peer);
    bool trusts(const std::string& account, const std::string& peer);

private:
    static constexpr std::size_t PEERS_OF_AN_ACCOUNT = 8;
    static constexpr std::size_t ACCOUNTS = 100'000;

    struct Entry {
        std::list<std::string>::iterator place;
        std::deque<std::string> peers;  // the newest last
    };

    std::mutex mutex;
    std::list<std::string> accounts;  // the most recently trusted first
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace qm
