#include "server/accounts/trusted_peers.h"

#include <algorithm>

namespace qm {

void TrustedPeers::trust(const std::string& account, const std::string& peer) {
    const std::lock_guard lock(mutex);
    auto found = entries.find(account);
    if (found == entries.end()) {
        if (entries.size() >= ACCOUNTS) {
            entries.erase(accounts.back());
            accounts.pop_back();
        }
        accounts.push_front(account);
        found = entries.emplace(account, Entry{accounts.begin(), {}}).first;
    } else {
        accounts.splice(accounts.begin(), accounts, found->second.place);
    }
    std::deque<std::string>& peers = found->second.peers;
    std::erase(peers, peer);
    peers.push_back(peer);
    if (peers.size() > PEERS_OF_AN_ACCOUNT) peers.pop_front();
}

bool TrustedPeers::trusts(const std::string& account, const std::string& peer) {
    const std::lock_guard lock(mutex);
    const auto found = entries.find(account);
    return found != entries.end() && std::ranges::find(found->second.peers, peer) != found->second.peers.end();
}

}  // namespace qm
