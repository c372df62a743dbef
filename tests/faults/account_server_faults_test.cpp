#include <atomic>
#include <deque>
#include <iostream>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"
#include "platform/core/random.h"
#include "support/account_client.h"
#include "support/loopback_peer.h"
#include "support/loopback_socket.h"

namespace qm {
namespace {

using namespace cloudwire;

TEST(AccountServerFaults, OversizedRequestsAreRefused) {
    const TestBackend server;
    AccountClient client(server);
    const auto entityOf = [](std::size_t bytes) {
        return writeJson({{"entityType", "big"}, {"data", {{"filler", std::string(bytes, 'x')}}}});
    };
    client.authenticate();
    EXPECT_EQ(client.request("/v1/createEntity", entityOf(MAX_REQUEST_BYTES)).status, status::TOO_LARGE);
    EXPECT_NE(client.request("/v1/createEntity", entityOf(20 << 20), {"Transfer-Encoding: chunked"}).status, 200);
    EXPECT_NE(client.request("/v1/createEntity", entityOf(1), {"X-Filler: " + std::string(50'000, 'x')}).status, 200);
    EXPECT_EQ(client.data("readEntities", {{"entityType", "big"}})["entities"], Json::array());

    int stored = 0;
    while (stored < 100 && client.request("/v1/createEntity", entityOf(MAX_REQUEST_BYTES - 100)).status == 200)
        ++stored;
    EXPECT_EQ(stored, 32) << "one player cannot fill the disk";
}

TEST(AccountServerFaults, AMultipartBodyIsNotTakenApart) {
    const TestBackend server;
    std::string costlyHeader = R"(Content-Disposition: form-data; name=")";
    for (int count = 0; count < 600; ++count) costlyHeader += R"("; filename=")";
    std::string body = "--b\r\n";
    for (int count = 0; count < 30; ++count) body += costlyHeader + "x\r\n";

    TransferThread transfers;
    auto reply = transfers.start({.url = server.url("/v1/mergeEmail"),
                                  .body = body + "\r\nx\r\n--b--\r\n",
                                  .headers = {"Content-Type: multipart/form-data; boundary=b"},
                                  .timeoutSeconds = 10,
                                  .caFile = server.network().caFile});
    EXPECT_THAT(reply.get().body, testing::HasSubstr("must be a JSON object"));
}

TEST(AccountServerFaults, ALongRangeHeaderCannotOverflowTheStack) {
    // What a thread gets on a host that sets no limit.
    rlimit stack{};
    getrlimit(RLIMIT_STACK, &stack);
    stack.rlim_cur = 2 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_STACK, &stack), 0);

    const TestBackend server;
    server.putFile("news.txt", "woof");
    AccountClient client(server);
    EXPECT_NE(client.request("/files/news.txt", {}, {"rAnGe: bytes=0-" + std::string(8000, '0')}).status, status::OK);
    EXPECT_EQ(client.request("/files/news.txt", {}, {"Range: bytes=0-"}).body, "woof");
}

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer keeps freed memory aside for a while and gives each thread large stacks, so that what a
// server holds tells little there.
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

/// The most memory that the server holds for readers that never read. Once the reply of each has begun to come, or its
/// connection has ended, the server has made all that it will hold for them; it is watched for a second more.
std::size_t mostHeldFor(const TestBackend& server, std::deque<LoopbackPeer>& readers) {
    for (LoopbackPeer& reader : readers) reader.awaitReply();
    std::size_t most = 0;
    for (int sample = 0; sample < 10; ++sample) {
        most = std::max(most, server.residentBytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return most;
}

/// Connects silent readers of a large save from so many addresses (127.0.0.2 and up), and gives the most memory that
/// the server held while they were there.
std::size_t residentWithSilentReaders(TestBackend& server, int addresses, int readersEach) {
    AccountClient owner(server);
    owner.authenticate();
    const std::string entity =
        writeJson({{"entityType", "big"}, {"data", {{"filler", std::string(MAX_REQUEST_BYTES - 1000, 'x')}}}});
    for (int count = 0; count < 32; ++count) EXPECT_EQ(owner.request("/v1/createEntity", entity).status, 200);

    std::deque<LoopbackPeer> readers;
    for (int count = 0; count < addresses * readersEach; ++count) {
        LoopbackPeer& reader =
            readers.emplace_back(server.port(), fmt::format("127.0.0.{}", 2 + count % addresses), 4096);
        reader.token = owner.token;
        reader.send("readEntities", {{"entityType", "big"}});
    }
    const std::size_t most = mostHeldFor(server, readers);
    LoopbackPeer other(server.port(), "127.0.0.250");
    EXPECT_EQ(other.refusal("authenticateAnonymous", {{"anonymousId", randomToken()}, {"profileId", ""}}), 0);
    EXPECT_EQ(other.call("readEntities", {{"entityType", "big"}})["data"]["entities"], Json::array())
        << "another player is still served";
    if (addresses == 1) {
        EXPECT_EQ(owner.data("readEntities", {{"entityType", "big"}})["entities"].size(), 32u)
            << "a large save still goes out to other addresses";
    }
    return most;
}

TEST(AccountServerFaults, SilentReadersOfALargeSaveHoldLittleMemory) {
    for (const auto& [addresses, readersEach] : {std::pair(1, 200), std::pair(16, 25)}) {
        TestBackend server;
        const std::size_t before = server.residentBytes();
        const std::size_t most = residentWithSilentReaders(server, addresses, readersEach);
        std::cout << fmt::format("{} silent readers from {} addresses: resident {} MiB before, at most {} MiB\n",
                                 addresses * readersEach, addresses, before >> 20, most >> 20);
        if (!SANITIZED) {
            EXPECT_LT(most, 512u << 20) << addresses << " addresses";
        }
        EXPECT_TRUE(server.running());
    }
}

TEST(AccountServerFaults, ALargeFileGoesOutWholeAndItsSilentReadersHoldLittle) {
    TestBackend server;
    std::string pack(48 << 20, '\0');
    Random random;
    for (char& byte : pack) byte = static_cast<char>(random.next());
    server.putFile("pack.assetBundle", pack);
    server.putFile("empty.txt", "");
    AccountClient player(server);
    EXPECT_EQ(player.request("/files/pack.assetBundle").body, pack);
    const HttpResponse empty = player.request("/files/empty.txt");
    EXPECT_TRUE(empty.status == 200 && empty.body.empty()) << empty.status;
    const std::size_t before = server.residentBytes();

    std::deque<LoopbackPeer> readers;
    for (int count = 0; count < 200; ++count)
        readers.emplace_back(server.port(), "127.0.0.2", 4096).get("/files/pack.assetBundle");
    const std::size_t most = mostHeldFor(server, readers);
    EXPECT_EQ(player.request(std::string(PACKS_PATH) + "pack.assetBundle").body.size(), pack.size());
    std::cout << fmt::format("200 silent readers of a 48 MiB file: resident {} MiB before, at most {} MiB\n",
                             before >> 20, most >> 20);
    if (!SANITIZED) {
        EXPECT_LT(most, before + (64 << 20));
    }
}

/// Never a request that its operation can carry out.
std::string malformedBody(Random& random) {
    const std::string whole =
        R"({"entityType":"levels","data":{"a":[1,2]},"statistics":{"a":1},"attributes":{"a":"b"}})";
    const Json oddities[] = {nullptr, 1.5, true, Json::array({1, "x"})};
    Json wrongTypes;
    switch (random.range(0, 4)) {
        case 0: return whole.substr(0, random.range(0, static_cast<int>(whole.size())));
        case 1:
            return R"({"entityType":"levels","data":{"a":)" + std::string(3000, '[') + std::string(3000, ']') + "}}";
        case 2:
            for (const char* name : {"anonymousId", "email", "password", "entityId", "entityType", "data", "version",
                                     "statistics", "attributes", "name", "platform"}) {
                wrongTypes[name] = oddities[random.range(0, 4)];
            }
            return writeJson(wrongTypes);
        default:
            std::string noise(random.range(1, 200), '\0');
            for (char& byte : noise) byte = static_cast<char>(random.next());
            return '\xff' + noise;
    }
}

TEST(AccountServerFaults, TenThousandMalformedRequestsDoNoHarm) {
    TestBackend server;
    AccountClient client(server);
    client.authenticate().data("createEntity", {{"entityType", "levels"}, {"data", {{"stars", 3}}}});
    const auto saved = [&] {
        return Json{client.data("readEntities", {{"entityType", "levels"}}), client.data("readStatistics"),
                    client.data("readAttributes")};
    };
    const Json before = saved();

    const char* operations[] = {
        "authenticateAnonymous", "authenticateEmail", "mergeEmail",   "resetPassword", "attachEmail",
        "updatePlayerName",      "registerPushToken", "createEntity", "updateEntity",  "readEntities",
        "incrementStatistics",   "updateAttributes",  "noSuchThing",  "../reset",      "%00"};
    const char* headers[] = {"X-Packet: -1", "Content-Encoding: gzip", "Range: bytes=900000-5000000",
                             "Accept-Encoding: br"};
    Random random;
    for (int count = 0; count < 10'000; ++count) {
        const std::string path = std::string(PATH) + operations[count % std::size(operations)];
        const int answer = client.request(path, malformedBody(random), {headers[random.range(0, 4)]}).status;
        ASSERT_TRUE(answer == status::BAD_REQUEST || answer == status::NOT_FOUND) << answer << " from " << path;
        if (count % 50 == 0) LoopbackSocket::blurt(server.port(), "\x16\x03\x01" + malformedBody(random));
    }
    EXPECT_TRUE(server.running());
    EXPECT_EQ(saved(), before);
}

/// Saves a rising number as fast as it can, and remembers the last that the server acknowledged.
struct Writer {
    explicit Writer(const TestBackend& server) : client(server) {
        id = client.authenticate().data("createEntity", {{"entityType", "count"}, {"data", {{"n", 0}}}})["entityId"];
    }
    void writeUntilRefused() {
        while (client.refusal(
                   "updateEntity",
                   {{"entityId", id}, {"entityType", "count"}, {"version", -1}, {"data", {{"n", acknowledged + 1}}}}) ==
               0) {
            ++acknowledged;
        }
    }
    int stored() { return client.data("readEntities", {{"entityType", "count"}})["entities"][0]["data"]["n"]; }

    AccountClient client;
    std::string id;
    std::atomic<int> acknowledged = 0;
};

TEST(AccountServerFaults, FiftyKillsUnderLoadLoseNoAcknowledgedWrite) {
    TestBackend server;
    std::deque<Writer> writers;
    for (int count = 0; count < 4; ++count) writers.emplace_back(server);

    Random random;
    for (int kill = 0; kill < 50; ++kill) {
        const int enough = writers[0].acknowledged + random.range(1, 20);
        std::vector<std::future<void>> load;
        load.reserve(writers.size());
        for (Writer& writer : writers)
            load.push_back(std::async(std::launch::async, &Writer::writeUntilRefused, &writer));
        while (writers[0].acknowledged < enough) {
            if (load[0].wait_for(std::chrono::microseconds(200)) == std::future_status::ready) break;
        }
        server.kill();
        load.clear();
        ASSERT_GE(writers[0].acknowledged, enough) << "a write was refused before kill " << kill;

        server.restart();
        for (Writer& writer : writers) {
            const int ahead = writer.stored() - writer.acknowledged;
            ASSERT_TRUE(ahead == 0 || ahead == 1) << ahead << " after kill " << kill;
        }
    }
}

/// A plain TCP connection from `from` that never begins its handshake.
int silentConnection(std::uint16_t port, const std::string& from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        throw std::runtime_error("cannot connect from " + from);
    }
    return socket;
}

TEST(AccountServerFaults, ConnectionsThatNeverSpeakFromManyAddressesKeepNobodyOut) {
    const TestBackend server;
    // Every place the server has, taken by a few addresses and by many, and kept silent.
    for (const auto& [addresses, each] : {std::pair{4, 200}, {200, 4}}) {
        SCOPED_TRACE(addresses);
        std::vector<int> silent;
        for (int address = 0; address < addresses; ++address) {
            const std::string from = fmt::format("127.0.{}.{}", 10 + address / 200, 2 + address % 200);
            for (int connection = 0; connection < each; ++connection) {
                silent.push_back(silentConnection(server.port(), from));
            }
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(AccountClient(server).authenticate().refusal("readServerTime"), 0);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3);
        for (const int socket : silent) close(socket);
    }
}

}  // namespace
}  // namespace qm
