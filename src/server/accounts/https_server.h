#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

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
};

struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// Serves HTTPS with a thread for each connection. It bounds the connections, and the bytes and time that a request
/// may take, so that the handler only sees whole requests of a sensible size.
class HttpsServer {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Throws `ListenError` when the port is taken. The handler is called from many threads at once.
    HttpsServer(const std::string& address, std::uint16_t port, const CertificateFiles& files, Handler handler);
    /// Waits for the requests that are being handled.
    ~HttpsServer();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace qm
