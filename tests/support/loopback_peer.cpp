/*
 * A small blocking HTTP client over TLS. The constructor connects from a chosen local address and
 * completes the handshake; `send` and `get` write requests, and `reply` takes one answer off the
 * front of `received`, which holds on to bytes of later answers. A session ID found in an answer
 * becomes the token that later calls of `send` carry. `call` and `refusal` join a request to its
 * answer.
 */
#include "support/loopback_peer.h"

#include <csignal>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/cloud/wire/protocol.h"

namespace qm {
namespace {

// Bounds each blocking socket read and write, so a silent server makes a test fail instead of
// hang.
constexpr timeval PATIENCE{.tv_sec = 20, .tv_usec = 0};

// Takes numeric IPv4 addresses only; a name such as localhost throws.
sockaddr_in addressOf(const std::string& host, std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) throw std::runtime_error("not an address: " + host);
    return address;
}

}  // namespace

LoopbackPeer::LoopbackPeer(std::uint16_t port, const std::string& from, int receiveBuffer, std::string_view before)
    : context(SSL_CTX_new(TLS_client_method())), descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    std::signal(SIGPIPE, SIG_IGN);  // a server that hangs up shows as a failed write
    // Has to come before the connect, since the window scaling that depends on it is agreed while
    // connecting.
    if (receiveBuffer > 0) setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &PATIENCE, sizeof PATIENCE);
    const sockaddr_in local = addressOf(from, 0);
    const sockaddr_in server = addressOf("127.0.0.1", port);
    // `before` travels unencrypted, ahead of the handshake. When it is empty, zero bytes sent
    // equals its size, so the check passes.
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 ||
        ::send(descriptor, before.data(), before.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(before.size())) {
        close(descriptor);
        SSL_CTX_free(context);
        throw std::runtime_error("cannot connect from " + from);
    }
    tls = SSL_new(context);  // an attacker checks no certificate
    SSL_set_fd(tls, descriptor);
    if (SSL_connect(tls) != 1) {
        // The destructor does not run for a constructor that throws, so each failure path releases
        // by hand what exists by then.
        SSL_free(tls);
        close(descriptor);
        SSL_CTX_free(context);
        throw std::runtime_error("no handshake from " + from);
    }
}

LoopbackPeer::~LoopbackPeer() {
    SSL_free(tls);
    close(descriptor);
    SSL_CTX_free(context);
}

// Tells only whether the request was written. The answer waits for `reply`, so several requests
// can be sent before the first is read.
bool LoopbackPeer::send(std::string_view operation, const Json& arguments) {
    const std::string body = writeJson(arguments);
    std::string request =
        fmt::format("POST {}{} HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\nContent-Length: {}\r\n",
                    cloudwire::PATH, operation, body.size());
    if (!token.empty()) request += fmt::format("Authorization: Bearer {}\r\n", token);
    return write(request + "\r\n" + body);
}

bool LoopbackPeer::get(std::string_view path) {
    return write(fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\n\r\n", path));
}

bool LoopbackPeer::write(const std::string& bytes) {
    return SSL_write(tls, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

// Returns what `SSL_read` gave: zero or less means an end, an error or a timeout, and `into` is
// then unchanged.
int LoopbackPeer::readSome(std::string& into) {
    char bytes[16 * 1024];
    const int count = SSL_read(tls, bytes, sizeof bytes);
    if (count > 0) into.append(bytes, count);
    return count;
}

// Returns null when the connection ends early or the head names no length. With a head of 100
// bytes and a length of 20, it reads until 124 bytes are there, the blank line taking 4, and
// leaves the rest for the next call.
Json LoopbackPeer::reply() {
    std::size_t headEnd = received.find("\r\n\r\n");
    while (headEnd == std::string::npos) {
        if (readSome(received) <= 0) return nullptr;
        headEnd = received.find("\r\n\r\n");
    }
    std::string head = received.substr(0, headEnd);
    // Header names may come in any case. Only this copy is lowered, so the body keeps its own.
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::size_t length = head.find("content-length:");
    if (length == std::string::npos) return nullptr;
    // 15 is the length of "content-length:"; `stoul` skips the space after it and stops at the
    // line's end.
    const std::size_t size = std::stoul(head.substr(length + 15));
    while (received.size() < headEnd + 4 + size) {
        if (readSome(received) <= 0) return nullptr;
    }
    Json body = parseJson(received.substr(headEnd + 4, size));
    received.erase(0, headEnd + 4 + size);
    // An answer without a session ID leaves the earlier token in force.
    if (const Json& session = memberOf(memberOf(body, "data"), "sessionId"); session.is_string()) token = session;
    return body;
}

// Waits for a first byte without taking it: `SSL_peek` leaves it for `reply`.
bool LoopbackPeer::awaitReply() {
    char byte = 0;
    return !received.empty() || SSL_peek(tls, &byte, 1) > 0;
}

Json LoopbackPeer::call(std::string_view operation, const Json& arguments) {
    return send(operation, arguments) ? reply() : Json();
}

// Gives 0 for an answer without a reason code, and `NO_REPLY` when no JSON object came back, which
// includes a failed send.
int LoopbackPeer::refusal(std::string_view operation, const Json& arguments) {
    const Json body = call(operation, arguments);
    return body.is_object() ? body.value("reason_code", 0) : cloudwire::reason::NO_REPLY;
}

}  // namespace qm
