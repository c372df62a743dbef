#include "bench/siege_tls.h"

#include <chrono>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/cloud/wire/protocol.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int PATIENCE_SECONDS = 20;
constexpr std::size_t MOST_REPLY_BYTES = 64 << 20;

sockaddr_in addressOf(const std::string& host, std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) throw std::runtime_error("not an address: " + host);
    if ((ntohl(address.sin_addr.s_addr) >> 24) != 127) throw std::runtime_error("not a loopback address: " + host);
    return address;
}

void setPatience(int descriptor, double seconds) {
    const auto whole = static_cast<time_t>(seconds);
    const timeval limit{whole, static_cast<suseconds_t>((seconds - static_cast<double>(whole)) * 1e6)};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

}  // namespace

struct SiegeConnection::Tls {
    ~Tls() {
        if (session) SSL_free(session);
        if (context) SSL_CTX_free(context);
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor = -1;
    SSL_CTX* context = nullptr;
    SSL* session = nullptr;
    std::string unread;
};

SiegeConnection::SiegeConnection(const std::string& localHost, std::uint16_t port, int receiveBuffer)
    : tls(std::make_unique<Tls>()) {
    const sockaddr_in local = addressOf(localHost, 0);
    const sockaddr_in server = addressOf("127.0.0.1", port);
    tls->descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (tls->descriptor < 0) throw std::runtime_error("no socket");
    setPatience(tls->descriptor, PATIENCE_SECONDS);
    // Set before connecting, so that the window that the server sees stays that small.
    if (receiveBuffer > 0) setsockopt(tls->descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (bind(tls->descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(tls->descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        throw std::runtime_error(fmt::format("cannot connect from {}", localHost));
    }
    tls->context = SSL_CTX_new(TLS_client_method());
    tls->session = tls->context ? SSL_new(tls->context) : nullptr;
    if (!tls->session || SSL_set_fd(tls->session, tls->descriptor) != 1 || SSL_connect(tls->session) != 1) {
        throw std::runtime_error(fmt::format("no TLS from {}", localHost));
    }
}

SiegeConnection::~SiegeConnection() = default;

bool SiegeConnection::post(std::string_view operation, std::string_view body, const std::string& token) {
    std::string request =
        fmt::format("POST {}{} HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\nContent-Length: {}\r\n",
                    cloudwire::PATH, operation, body.size());
    if (!token.empty()) request += fmt::format("Authorization: Bearer {}\r\n", token);
    request += "\r\n";
    request += body;
    for (std::string_view rest = request; !rest.empty();) {
        const int sent =
            SSL_write(tls->session, rest.data(), static_cast<int>(std::min<std::size_t>(rest.size(), 1 << 20)));
        if (sent <= 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

SiegeConnection::Reply SiegeConnection::receive(double seconds) {
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = std::string::npos;
    while (tls->unread.size() < wanted && tls->unread.size() < MOST_REPLY_BYTES) {
        if (headEnd == std::string::npos && (headEnd = tls->unread.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t length = tls->unread.find("Content-Length: ");
            wanted = headEnd + 4 + (length < headEnd ? std::stoul(tls->unread.substr(length + 16)) : 0);
            continue;
        }
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0) return {};
        setPatience(tls->descriptor, left);
        char bytes[16 << 10];
        const int received = SSL_read(tls->session, bytes, sizeof bytes);
        if (received <= 0) return {};
        tls->unread.append(bytes, static_cast<std::size_t>(received));
    }
    if (wanted == std::string::npos || tls->unread.size() < wanted) return {};
    Reply reply{std::stoi(tls->unread.substr(9, 3)), tls->unread.substr(headEnd + 4, wanted - headEnd - 4)};
    tls->unread.erase(0, wanted);
    return reply;
}

SiegeConnection::Reply SiegeConnection::call(std::string_view operation, std::string_view body,
                                             const std::string& token) {
    if (!post(operation, body, token)) return {};
    return receive(PATIENCE_SECONDS);
}

}  // namespace qm
