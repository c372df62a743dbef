#include "server/accounts/https_server.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <malloc.h>
#include <poll.h>
#include <sys/eventfd.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/core/log.h"
#include "server/server_options.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int MAX_CONNECTIONS = 800;
constexpr int MAX_CONNECTIONS_OF_A_PEER = 200;
constexpr std::size_t MAX_HEAD_BYTES = 16 * 1024;
constexpr std::size_t MAX_RANGE_LINE_BYTES = 128;
constexpr Clock::duration TIME_TO_ASK = 15s;  // from the handshake, or the last reply, to the end of a request
// A reply must be taken within this, and a second more for each `SLOWEST_READER` bytes that it holds.
constexpr Clock::duration TIME_TO_TAKE_REPLY = 15s;
constexpr std::size_t SLOWEST_READER = 32 * 1024;
// What the replies that wait for their readers may hold, in all and from one address; a reply that is larger goes
// out only while nothing else waits, so that any can go out. Small ones are not counted, since the connections bound
// them.
constexpr std::size_t MAX_REPLY_BYTES = 192 << 20;
constexpr std::size_t MAX_REPLY_BYTES_OF_A_PEER = 24 << 20;
constexpr std::size_t SMALL_REPLY_BYTES = 64 * 1024;
/// A balancer in front names the player's address within this, before the handshake.
constexpr Clock::duration TIME_TO_NAME_PEER = 5s;
/// The longest text header is 107 bytes; a binary one may carry extras, which are skipped.
constexpr std::size_t MAX_TEXT_HEADER_BYTES = 107;
constexpr std::size_t MAX_BINARY_HEADER_EXTRA_BYTES = 512;
constexpr std::array<unsigned char, 12> BINARY_HEADER_SIGNATURE = {0x0D, 0x0A, 0x0D, 0x0A, 0x00, 0x0D,
                                                                   0x0A, 0x51, 0x55, 0x49, 0x54, 0x0A};
/// The reset page may use its own style, font and picture, and send its form back here; nothing else, nowhere else.
constexpr std::string_view CONTENT_POLICY =
    "default-src 'none'; style-src 'self'; font-src 'self'; img-src 'self'; form-action 'self'; "
    "frame-ancestors 'none'; base-uri 'none'";

/// The connections that wait for their peer to begin: a handshake, or the next request. When every place is taken, the
/// one that has waited longest is let go, so that silent connections from however many addresses keep nobody out.
class WaitingConnections {
public:
    void add(int descriptor) {
        const std::lock_guard lock(mutex);
        since.try_emplace(descriptor, Clock::now());
    }
    void remove(int descriptor) {
        const std::lock_guard lock(mutex);
        since.erase(descriptor);
    }
    /// False when none waits.
    bool dropOldest() {
        const std::lock_guard lock(mutex);
        const auto oldest = std::ranges::min_element(since, {}, &std::pair<const int, Clock::time_point>::second);
        if (oldest == since.end()) return false;
        // Its own thread sees the connection end, and closes it after `remove`, so the number cannot be reused here.
        ::shutdown(oldest->first, SHUT_RDWR);
        since.erase(oldest);
        return true;
    }

private:
    std::mutex mutex;
    std::map<int, Clock::time_point> since;  // by descriptor
};

/// An address in the form in which a connection's peer is written, or empty when it is none.
std::string canonicalAddress(const std::string& text) {
    for (const int family : {AF_INET, AF_INET6}) {
        std::array<unsigned char, 16> bytes{};
        char written[INET6_ADDRSTRLEN] = "";
        if (inet_pton(family, text.c_str(), bytes.data()) == 1 &&
            inet_ntop(family, bytes.data(), written, sizeof written)) {
            return written;
        }
    }
    return {};
}

/// The source address of a text PROXY header's line, without its "PROXY " and line end: empty for "UNKNOWN", nullopt
/// when it is not understood.
std::optional<std::string> sourceOfTextHeader(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at <= line.size();) {
        const std::size_t space = std::min(line.find(' ', at), line.size());
        words.emplace_back(line.substr(at, space - at));
        at = space + 1;
    }
    if (words[0] == "UNKNOWN") return "";
    if (words.size() != 5 || (words[0] != "TCP4" && words[0] != "TCP6")) return std::nullopt;
    const int family = words[0] == "TCP4" ? AF_INET : AF_INET6;
    std::array<unsigned char, 16> bytes{};
    for (const int index : {1, 2}) {
        if (inet_pton(family, words[index].c_str(), bytes.data()) != 1) return std::nullopt;
    }
    for (const int index : {3, 4}) {
        const std::string& port = words[index];
        if (port.empty() || port.size() > 5 || !std::ranges::all_of(port, ::isdigit) || std::stoi(port) > 65535) {
            return std::nullopt;
        }
    }
    return canonicalAddress(words[1]);
}

/// The source address of a binary PROXY header, given its 16 fixed bytes and what follows them: empty when the
/// balancer speaks for itself or names no internet address, nullopt when it is not understood.
std::optional<std::string> sourceOfBinaryHeader(const unsigned char* fixed, std::string_view rest) {
    const unsigned command = fixed[12];
    const unsigned family = fixed[13] >> 4;
    if (command == 0x20) return "";  // the balancer's own check
    if (command != 0x21) return std::nullopt;
    const std::size_t bytes = family == 1 ? 4 : family == 2 ? 16 : 0;
    if (bytes == 0) return "";
    if (rest.size() < 2 * bytes + 4) return std::nullopt;
    char written[INET6_ADDRSTRLEN] = "";
    if (!inet_ntop(family == 1 ? AF_INET : AF_INET6, rest.data(), written, sizeof written)) return std::nullopt;
    return written;
}

/// One TLS connection, whose reads and writes give up at a deadline, past a budget of bytes, or when the server stops.
class Connection : public httplib::Stream {
public:
    Connection(SSL_CTX* context, int descriptor, int stopSignal, WaitingConnections& waiting)
        : tls(SSL_new(context)), descriptor(descriptor), stopSignal(stopSignal), waiting(waiting) {
        fcntl(descriptor, F_SETFL, O_NONBLOCK);
        SSL_set_fd(tls, descriptor);
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        char host[NI_MAXHOST] = "";
        getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
        peer = host;
    }
    ~Connection() override {
        waiting.remove(descriptor);
        SSL_free(tls);
        close(descriptor);
    }

    /// Reads the PROXY protocol header with which a balancer in front begins, and takes the player's address from
    /// it. False when none comes in time or it is not understood.
    bool readProxyHeader() {
        deadline = Clock::now() + TIME_TO_NAME_PEER;
        std::array<unsigned char, 16> fixed{};
        if (!receive(fixed.data(), 6)) return false;
        std::optional<std::string> source;
        if (std::memcmp(fixed.data(), "PROXY ", 6) == 0) {
            std::string line;
            for (char letter = 0; !line.ends_with("\r\n");) {
                if (line.size() + 6 >= MAX_TEXT_HEADER_BYTES || !receive(&letter, 1)) return false;
                line += letter;
            }
            line.resize(line.size() - 2);
            source = sourceOfTextHeader(line);
        } else {
            if (!receive(fixed.data() + 6, 10) ||
                !std::ranges::equal(BINARY_HEADER_SIGNATURE, std::span(fixed).first(12))) {
                return false;
            }
            const std::size_t length = (std::size_t{fixed[14]} << 8) | fixed[15];
            std::string rest(length, '\0');
            if (length > MAX_BINARY_HEADER_EXTRA_BYTES || !receive(rest.data(), length)) return false;
            source = sourceOfBinaryHeader(fixed.data(), rest);
        }
        if (!source) return false;
        if (!source->empty()) peer = *source;
        return true;
    }

    bool shakeHands() {
        deadline = Clock::now() + TIME_TO_ASK;
        waiting.add(descriptor);
        const bool shaken = persist([&] { return SSL_accept(tls); }) > 0;
        waiting.remove(descriptor);
        return shaken;
    }
    void beginRequest() {
        deadline = Clock::now() + TIME_TO_ASK;
        waiting.add(descriptor);
        budget = MAX_HEAD_BYTES;
        headLine.emplace();
        replyBy.reset();
    }
    /// Starts the time in which the reply must be taken.
    void beginReply(std::size_t bytes) {
        replyBy = Clock::now() + TIME_TO_TAKE_REPLY + std::chrono::seconds(bytes / SLOWEST_READER);
    }
    void allowBody(std::size_t bytes) {
        budget = bytes;
        headLine.reset();
    }
    /// Closing on unread bytes would reset the connection, and the peer might never see why it was refused.
    void sayGoodbye() {
        SSL_shutdown(tls);
        shutdown(descriptor, SHUT_WR);
        deadline = Clock::now() + 1s;
        while (waitFor(POLLIN) && recv(descriptor, buffer.data(), buffer.size(), 0) > 0) {
        }
    }

    ssize_t read(char* bytes, std::size_t count) override {
        if (unread.empty() && budget > 0) {
            const int received = persist([&] { return SSL_read(tls, buffer.data(), buffer.size()); });
            unread = std::string_view(buffer.data(), std::max(received, 0));
            waiting.remove(descriptor);
        }
        count = unread.copy(bytes, std::min(count, budget));
        unread.remove_prefix(count);
        budget -= count;
        if (headLine && !admitToHead({bytes, count})) count = budget = 0;
        broken |= count == 0;
        return count > 0 ? static_cast<ssize_t>(count) : -1;
    }
    ssize_t write(const char* bytes, std::size_t count) override {
        if (!replyBy) beginReply(count);
        deadline = *replyBy;
        return persist([&] { return SSL_write(tls, bytes, static_cast<int>(count)); });
    }
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = peer; }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return descriptor; }

    std::string peer;
    /// A read failed, so where the next request would begin is unknown.
    bool broken = false;
    /// Of the reply that is being written.
    std::size_t replyBytes = 0;

private:
    /// The library matches a "Range" header against a recursive pattern, with which a long one can overflow the stack.
    bool admitToHead(std::string_view bytes) {
        for (const unsigned char letter : bytes) {
            headLine->push_back(static_cast<char>(std::tolower(letter)));
            if (headLine->size() > MAX_RANGE_LINE_BYTES && headLine->starts_with("range:")) return false;
            if (letter == '\n') headLine->clear();
        }
        return true;
    }

    /// Exactly so many bytes off the socket itself, before the handshake.
    bool receive(void* into, std::size_t count) {
        auto* bytes = static_cast<char*>(into);
        while (count > 0) {
            const ssize_t received = recv(descriptor, bytes, count, 0);
            if (received > 0) {
                bytes += received;
                count -= static_cast<std::size_t>(received);
            } else if (received == 0 || (errno != EAGAIN && errno != EINTR) || !waitFor(POLLIN)) {
                return false;
            }
        }
        return true;
    }

    template <class Step>
    int persist(Step step) {
        while (true) {
            ERR_clear_error();
            const int result = step();
            if (result > 0) return result;
            const int need = SSL_get_error(tls, result);
            if (need != SSL_ERROR_WANT_READ && need != SSL_ERROR_WANT_WRITE) return -1;
            if (!waitFor(need == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT)) return -1;
        }
    }

    bool waitFor(short event) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd watched[] = {{descriptor, event}, {stopSignal, POLLIN}};
        return left > 0 && poll(watched, 2, static_cast<int>(left)) != 0 && watched[1].revents == 0;
    }

    SSL* tls;
    int descriptor;
    int stopSignal;
    WaitingConnections& waiting;
    Clock::time_point deadline;
    std::size_t budget = 0;
    std::optional<std::string> headLine;  // in lower case, while the head is being read
    std::optional<Clock::time_point> replyBy;
    std::array<char, 16 * 1024> buffer;
    std::string_view unread;
};

/// Starts a thread for each connection, and holds back the listener while there are too many.
class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(WaitingConnections& waiting) : waiting(waiting) {}

    void enqueue(std::function<void()> serve) override {
        std::unique_lock lock(mutex);
        while (count >= MAX_CONNECTIONS) {
            lock.unlock();
            const bool dropped = waiting.dropOldest();
            lock.lock();
            changed.wait_for(lock, dropped ? 1s : 100ms, [&] { return count < MAX_CONNECTIONS; });
        }
        ++count;
        std::thread([this, serve = std::move(serve)] {
            serve();
            OPENSSL_thread_stop();
            const std::lock_guard lock(mutex);
            --count;
            changed.notify_all();
        }).detach();
    }
    void shutdown() override {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return count == 0; });
    }

private:
    WaitingConnections& waiting;
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

/// Counts the bytes of the replies that wait for their readers, so that silent clients cannot fill the memory.
class ReplyBudget {
public:
    /// False once a reply for the address did not fit in its share, until one of its waiting replies has gone. Its
    /// requests are not even carried out meanwhile, since making a large reply to throw away costs the others time.
    bool hasRoom(const std::string& peer) {
        const std::lock_guard lock(mutex);
        const auto found = peers.find(peer);
        return found == peers.end() || !found->second.full;
    }
    /// Whether a reply of so many bytes would be taken now.
    bool fits(const std::string& peer, std::size_t bytes) {
        const std::lock_guard lock(mutex);
        const auto found = peers.find(peer);
        const Share share = found == peers.end() ? Share() : found->second;
        return !share.full && (share.held == 0 || share.held + bytes <= MAX_REPLY_BYTES_OF_A_PEER) &&
               (held == 0 || held + bytes <= MAX_REPLY_BYTES);
    }
    bool take(const std::string& peer, std::size_t bytes) {
        if (bytes == 0) return true;
        const std::lock_guard lock(mutex);
        Share& share = peers[peer];
        if (share.held > 0 && share.held + bytes > MAX_REPLY_BYTES_OF_A_PEER) share.full = true;
        if (share.full || (held > 0 && held + bytes > MAX_REPLY_BYTES)) {
            if (share.held == 0) peers.erase(peer);
            return false;
        }
        share.held += bytes;
        held += bytes;
        return true;
    }
    void give(const std::string& peer, std::size_t bytes) {
        if (bytes == 0) return;
        const std::lock_guard lock(mutex);
        held -= bytes;
        Share& share = peers[peer];
        share = {share.held - bytes, false};
        if (share.held == 0) peers.erase(peer);
    }

private:
    struct Share {
        std::size_t held = 0;
        bool full = false;
    };

    std::mutex mutex;
    std::size_t held = 0;
    std::map<std::string, Share> peers;
};

WebReply busy() {
    using namespace cloudwire;
    return {status::TOO_MANY, fmt::format(R"({{"status":{},"reason_code":{},"status_message":"The server is busy"}})",
                                          status::TOO_MANY, reason::TOO_MANY_ATTEMPTS)};
}

httplib::ContentProvider sendPieces(std::shared_ptr<const WebFile> file) {
    return [file = std::move(file)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        std::vector<char> piece(std::min<std::size_t>(length, 64 * 1024));
        const ssize_t read = pread(file->descriptor, piece.data(), piece.size(), static_cast<off_t>(offset));
        return read > 0 && sink.write(piece.data(), read);
    };
}

/// The connection whose request this thread is handling.
thread_local Connection* serving = nullptr;

WebRequest translate(const httplib::Request& request) {
    constexpr std::string_view BEARER = "Bearer ";
    const std::string authorization = request.get_header_value("Authorization");
    return {.isPost = request.method == "POST",
            .path = request.path,
            .body = request.body,
            .fields = {request.params.begin(), request.params.end()},
            .peer = request.remote_addr,
            .host = request.get_header_value("Host"),
            .acceptLanguage = request.get_header_value("Accept-Language"),
            .bearerToken = authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : "",
            .packet = request.get_header_value(cloudwire::PACKET_HEADER)};
}

/// Takes away what would let a small request become a large piece of work.
void simplify(httplib::Request& request) {
    request.ranges.clear();
    for (const char* header : {"Content-Encoding", "Accept-Encoding"}) request.headers.erase(header);
    // The library matches the headers of a multipart body against a pattern, which a crafted one keeps busy for
    // minutes.
    if (request.is_multipart_form_data()) request.headers.erase("Content-Type");
    if (!request.has_header("Content-Length")) request.set_header("Content-Length", "0");
}

}  // namespace

/// The library parses and routes; the connections are ours, since its own put no bound on a request's head or time.
class HttpsServer::Listener : public httplib::Server {
public:
    Listener(const CertificateFiles& files, HttpsServer::Handler handler,
             const std::vector<std::string>& trustedProxies) {
        for (const std::string& proxy : trustedProxies) {
            const std::string address = canonicalAddress(proxy);
            if (address.empty()) throw std::runtime_error(fmt::format("{} is not an address to trust", proxy));
            proxies.insert(address);
        }
        SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
        if (SSL_CTX_use_certificate_chain_file(context.get(), files.certificate.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(context.get(), files.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(context.get()) != 1) {
            throw std::runtime_error(fmt::format("{} and {} are not a certificate and its key",
                                                 files.certificate.string(), files.key.string()));
        }
        // Large replies come and go on many threads. By default the allocator would keep each one's memory once it
        // has seen a few, and the process would grow far past what the replies hold at any moment.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        new_task_queue = [this] { return new ConnectionThreads(waiting); };
        set_tcp_nodelay(true);
        set_payload_max_length(cloudwire::MAX_REQUEST_BYTES);
        set_default_headers({{"X-Content-Type-Options", "nosniff"},
                             {"Cache-Control", "no-store"},
                             {"Referrer-Policy", "no-referrer"},
                             {"Content-Security-Policy", std::string(CONTENT_POLICY)}});
        // The library's own options would let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        const auto serve = [this, handler = std::move(handler)](const httplib::Request& request,
                                                                httplib::Response& response) {
            WebRequest asked = translate(request);
            asked.hasRoomForReply = [this, peer = serving->peer](std::size_t bytes) {
                return bytes <= SMALL_REPLY_BYTES || replies.fits(peer, bytes);
            };
            WebReply reply = replies.hasRoom(serving->peer) ? handler(asked) : busy();
            serving->replyBytes = reply.body.size() > SMALL_REPLY_BYTES ? reply.body.size() : 0;
            if (!replies.take(serving->peer, serving->replyBytes)) {
                reply = busy();
                serving->replyBytes = 0;
            }
            response.status = reply.status;
            if (reply.file) {
                serving->beginReply(reply.file->bytes);
                response.set_content_provider(reply.file->bytes, reply.contentType, sendPieces(reply.file));
                return;
            }
            serving->beginReply(reply.body.size());
            response.body = std::move(reply.body);
            response.set_header("Content-Type", reply.contentType);
        };
        Get("/.{0,200}", serve).Post("/.{0,200}", serve);
    }

    ~Listener() override {
        eventfd_write(stopSignal, 1);
        if (thread.joinable()) {
            while (!is_running() && !finished) std::this_thread::yield();
            stop();
            thread.join();
        }
        close(stopSignal);
    }

    void start(const std::string& address, std::uint16_t port) {
        if (!bind_to_port(address, port)) {
            throw ListenError(fmt::format("cannot listen on {} at TCP port {}", address, port));
        }
        ::listen(svr_sock_, SOMAXCONN);
        thread = std::thread([this] {
            if (!listen_after_bind()) logError("The account server has stopped accepting connections");
            finished = true;
        });
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(context.get(), socket, stopSignal, waiting);
        // Anyone else could write a header as well, so it is only looked for from the balancers.
        if (proxies.contains(connection.peer) && !connection.readProxyHeader()) return true;
        if (countConnection(connection.peer, 1) <= MAX_CONNECTIONS_OF_A_PEER && connection.shakeHands()) {
            while (serveOne(connection)) {
            }
            connection.sayGoodbye();
        }
        countConnection(connection.peer, -1);
        return true;
    }

    /// Whether the connection is good for another.
    bool serveOne(Connection& connection) {
        bool understood = false;
        bool closing = false;
        connection.beginRequest();
        serving = &connection;
        try {
            const bool served = process_request(connection, false, closing, [&](httplib::Request& request) {
                understood = true;
                simplify(request);
                connection.allowBody(cloudwire::MAX_REQUEST_BYTES);
            });
            replies.give(connection.peer, std::exchange(connection.replyBytes, 0));
            return served && understood && !closing && !connection.broken;
        } catch (const std::exception&) {
            replies.give(connection.peer, std::exchange(connection.replyBytes, 0));
            return false;
        }
    }

    int countConnection(const std::string& peer, int change) {
        const std::lock_guard lock(mutex);
        const int count = connections[peer] += change;
        if (count == 0) connections.erase(peer);
        return count;
    }

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int stopSignal = eventfd(0, EFD_CLOEXEC);
    WaitingConnections waiting;
    std::mutex mutex;
    std::map<std::string, int> connections;
    ReplyBudget replies;
    std::set<std::string> proxies;
    std::atomic<bool> finished = false;
    std::thread thread;
};

WebFile::~WebFile() {
    close(descriptor);
}

HttpsServer::HttpsServer(const std::string& address, std::uint16_t port, const CertificateFiles& files,
                         const std::vector<std::string>& trustedProxies, Handler handler)
    : listener(std::make_unique<Listener>(files, std::move(handler), trustedProxies)) {
    listener->start(address, port);
}

HttpsServer::~HttpsServer() = default;

}  // namespace qm
