#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <iostream>
#include <numeric>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"
#include "platform/core/files.h"
#include "support/loopback_peer.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using namespace cloudwire;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The balancer reaches the servers from this address, which they trust to name the players'.
constexpr char BALANCER[] = "127.0.0.9";

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    return address;
}

std::uint16_t freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool accepts(std::uint16_t port) {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

/// A TCP load balancer from the system's packages, in front of the servers, which begins each connection to them with
/// a binary PROXY header. It moves on to the next server when one does not take a connection.
class LoadBalancer {
public:
    explicit LoadBalancer(const std::vector<std::uint16_t>& servers) : listeningPort(freePort()) {
        std::string config = fmt::format(
            "global\n  maxconn 512\n"
            "defaults\n  mode tcp\n  timeout connect 2s\n  timeout client 60s\n  timeout server 60s\n  retries 3\n"
            "  option redispatch 1\n"
            "frontend accounts\n  bind 127.0.0.1:{}\n  default_backend servers\n"
            "backend servers\n  balance roundrobin\n",
            listeningPort);
        for (const std::uint16_t port : servers) {
            config += fmt::format("  server s{0} 127.0.0.1:{0} source {1} send-proxy-v2 check inter 200ms fall 1\n",
                                  port, BALANCER);
        }
        const std::filesystem::path file = folder.path() / "balancer.cfg";
        if (!writeFile(file, config)) throw std::runtime_error("cannot write the balancer's configuration");
        std::string program = "haproxy";
        std::string configOption = "-f";
        std::string configFile = file.string();
        std::string foreground = "-db";
        std::array<char*, 5> arguments = {program.data(), configOption.data(), configFile.data(), foreground.data(),
                                          nullptr};
        if ((process = fork()) < 0) throw std::runtime_error("cannot start a process");
        if (process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
        for (const Clock::time_point end = Clock::now() + 10s; !accepts(listeningPort);) {
            if (Clock::now() > end || waitpid(process, nullptr, WNOHANG) != 0) {
                throw std::runtime_error("the balancer did not start: is haproxy installed?");
            }
            std::this_thread::sleep_for(20ms);
        }
    }
    LoadBalancer(const LoadBalancer&) = delete;
    LoadBalancer& operator=(const LoadBalancer&) = delete;
    ~LoadBalancer() {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }

    std::uint16_t port() const { return listeningPort; }

private:
    TemporaryFolder folder;
    std::uint16_t listeningPort;
    pid_t process = 0;
};

std::vector<std::string> behindTheBalancer(const std::filesystem::path& certificates = {}) {
    std::vector<std::string> options = {"--trust-proxy", BALANCER};
    if (!certificates.empty()) {
        options.insert(options.end(), {"--cert", (certificates / "certificate.pem").string(), "--key",
                                       (certificates / "key.pem").string()});
    }
    return options;
}

/// Two account servers on one database, with one certificate, that the players only reach through the balancer.
class Balanced : public testing::Test {
protected:
    LoopbackPeer& from(const std::string& address) { return peers.emplace_back(balancer.port(), address); }

    TestDatabase database;
    TestBackend first{database, behindTheBalancer()};
    TestBackend second{database, behindTheBalancer(first.dataFolder())};
    LoadBalancer balancer{{first.port(), second.port()}};
    std::deque<LoopbackPeer> peers;
};

TEST_F(Balanced, AServerThatDiesMidSaveLosesNoAcknowledgedWriteAndTheOtherCarriesOn) {
    constexpr int PLAYERS = 4;
    constexpr int SAVES = 40;
    std::array<std::string, PLAYERS> tokens;
    for (std::string& token : tokens) {
        LoopbackPeer& player = from("127.0.0.2");
        ASSERT_EQ(player.refusal("authenticateAnonymous", {{"anonymousId", randomToken()}, {"profileId", ""}}), 0);
        token = player.token;
    }

    std::atomic<int> acknowledged = 0;
    std::array<std::vector<int>, PLAYERS> saved;
    std::array<int, PLAYERS> reconnections{};
    {
        std::vector<std::jthread> players;
        for (int index = 0; index < PLAYERS; ++index) {
            players.emplace_back([&, index] {
                std::optional<LoopbackPeer> connection;
                const Clock::time_point end = Clock::now() + 60s;
                for (int save = 0; save < SAVES && Clock::now() < end;) {
                    if (!connection) {
                        try {
                            connection.emplace(balancer.port(), fmt::format("127.0.0.{}", 2 + index));
                            connection->token = tokens[index];
                        } catch (const std::runtime_error&) {
                            std::this_thread::sleep_for(50ms);
                            continue;
                        }
                    }
                    const Json attribute = {{fmt::format("save{}", save), fmt::format("{}", save)}};
                    const int reason = connection->refusal("updateAttributes", {{"attributes", attribute}});
                    if (reason == 0) {
                        saved[index].push_back(save++);
                        ++acknowledged;
                    } else {
                        // Whatever was not acknowledged is sent again, through whichever server now answers.
                        connection.reset();
                        ++reconnections[index];
                    }
                }
            });
        }
        for (const Clock::time_point end = Clock::now() + 30s; acknowledged < PLAYERS * SAVES / 3;) {
            ASSERT_LT(Clock::now(), end) << "the saves did not begin";
            std::this_thread::sleep_for(1ms);
        }
        first.kill();
    }
    const int retried = std::accumulate(reconnections.begin(), reconnections.end(), 0);
    std::cout << fmt::format("{} saves were sent again after the server died\n", retried);
    EXPECT_GT(retried, 0) << "the dying server served someone";

    for (int index = 0; index < PLAYERS; ++index) {
        ASSERT_EQ(saved[index].size(), SAVES) << "the game carries on through the other server";
        LoopbackPeer& reader = from("127.0.0.2");
        reader.token = tokens[index];
        const Json attributes = reader.call("readAttributes")["data"]["attributes"];
        for (const int save : saved[index]) {
            EXPECT_EQ(attributes.value(fmt::format("save{}", save), ""), fmt::format("{}", save)) << index;
        }
    }
}

TEST_F(Balanced, TheLimitsCountEachPlayersOwnAddress) {
    const Json rex = {{"email", "rex@example.com"}, {"password", "sausages"}};
    Json registration = rex;
    registration["forceCreate"] = true;
    ASSERT_EQ(from("127.0.0.2").refusal("authenticateEmail", registration), 0);

    // Each new connection goes to the next server, so the guesses are spread over both.
    std::map<int, int> answers;
    for (int guess = 0; guess < 12; ++guess) {
        ++answers[from("127.0.0.3").refusal("mergeEmail", {{"email", "rex@example.com"}, {"password", "biscuits"}})];
    }
    EXPECT_EQ(answers[reason::WRONG_PASSWORD], 10);
    EXPECT_EQ(answers[reason::TOO_MANY_ATTEMPTS], 2);
    // Counted at the balancer's address, the owner would share the thief's limit.
    for (int visit = 0; visit < 2; ++visit) EXPECT_EQ(from("127.0.0.2").refusal("mergeEmail", rex), 0);
}

}  // namespace
}  // namespace qm
