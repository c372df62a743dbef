#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/cloud/wire/json.h"

struct ssl_st;
struct ssl_ctx_st;

namespace qm {

/// One TLS connection to the account server from a loopback address of its choosing, as a player elsewhere on the
/// internet would come. It reads a reply only when asked to, so that it can also be a client that never does.
class LoopbackPeer {
public:
    /// Connects from `from` (127.0.0.2 and up) and shakes hands; throws when either fails within 20 seconds. A small
    /// receive buffer makes a reader that never reads hold up the server's writes soon. `before` goes out ahead of the
    /// handshake, as a balancer's PROXY protocol header does.
    LoopbackPeer(std::uint16_t port, const std::string& from, int receiveBuffer = 0, std::string_view before = {});
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    /// Sends an operation without waiting for its reply. False when the connection is gone.
    bool send(std::string_view operation, const Json& arguments = Json::object());
    /// Asks for a download, likewise.
    bool get(std::string_view path);
    /// The next reply's JSON body, or null when none comes within 20 seconds. A session that it opens is used from
    /// then on.
    Json reply();
    /// Whether the next reply begins to come within 20 seconds. It takes none of it, so that a reader that never
    /// reads stays one.
    bool awaitReply();
    Json call(std::string_view operation, const Json& arguments = Json::object());
    /// The reason code of the failure, 0 for a success, or `NO_REPLY`.
    int refusal(std::string_view operation, const Json& arguments = Json::object());

    std::string token;

private:
    bool write(const std::string& bytes);
    int readSome(std::string& into);

    ssl_ctx_st* context = nullptr;
    ssl_st* tls = nullptr;
    int descriptor = -1;
    std::string received;
};

}  // namespace qm
