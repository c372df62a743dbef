#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/accounts/certificate.h"

namespace qm {

struct WebRequest {
    bool isPost = false;
    std::string path;
    std::string body;
    /// From the query, and from a posted form.
    std::map<std::string, std::string> fields;
    std::string peer;
    // Headers.
    std::string host;
    std::string acceptLanguage;
    std::string bearerToken;
    std::string packet;
    /// Whether a reply of so many bytes could go out now, or would be thrown away for the memory that the replies
    /// waiting for their readers hold.
    std::function<bool(std::size_t)> hasRoomForReply;
};

/// An open file, which a reply sends a piece at a time as the reader takes it, so that it holds little memory.
struct WebFile {
    WebFile(int descriptor, std::size_t bytes) : descriptor(descriptor), bytes(bytes) {}
    WebFile(const WebFile&) = delete;
    WebFile& operator=(const WebFile&) = delete;
    ~WebFile();

    int descriptor;
    std::size_t bytes;
};

struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// Sent in place of the body.
    std::shared_ptr<const WebFile> file;
};

/// Serves HTTPS with a thread for each connection. It bounds the connections, and the bytes and time that a request
/// may take, so that the handler only sees whole requests of a sensible size.
class HttpsServer {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Throws `ListenError` when the port is taken. The handler is called from many threads at once. A connection from
    /// one of `trustedProxies`, a load balancer in front, begins with a PROXY protocol header that names the player's
    /// address, which then stands for the connection's; one without a valid header is closed.
    HttpsServer(const std::string& address, std::uint16_t port, const CertificateFiles& files,
                const std::vector<std::string>& trustedProxies, Handler handler);
    /// Waits for the requests that are being handled.
    ~HttpsServer();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace qm
