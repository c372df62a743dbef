#pragma once

#include <mutex>

#include "server/accounts/https_server.h"
#include "support/test_backend.h"

namespace qm {

/// Stands between the game and the real server, notes the operations that pass, and lets a test spoil them. Its
/// threads do not survive a fork: make it inside a `separateRun`.
class MeddlingProxy {
public:
    /// Gets the operation's name, the request's body, and a function that passes the request on and gives the real
    /// reply.
    using Meddle = std::function<std::string(const std::string& operation, const std::string& body,
                                             const std::function<std::string()>& passOn)>;

    explicit MeddlingProxy(const TestBackend& server);

    NetworkOptions network() const { return front.network(); }
    /// An empty one lets everything through again.
    void meddle(Meddle how);
    /// Refuses these operations before they reach the server.
    void refuse(std::set<std::string> operations);
    /// The operations since the last call.
    std::vector<std::string> takeOperations();

private:
    WebReply serve(const WebRequest& request);

    const TestBackend& server;
    TestBackend front;  // only there for its port and its certificate
    std::mutex mutex;
    Meddle meddling;
    std::vector<std::string> seen;
    std::optional<HttpsServer> https;
};

}  // namespace qm
