#include <array>
#include <chrono>
#include <deque>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"
#include "support/loopback_peer.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using namespace cloudwire;

constexpr char BALANCER[] = "127.0.0.2";

std::string textHeader(const std::string& player) {
    return fmt::format("PROXY TCP4 {} 127.0.0.1 40000 443\r\n", player);
}

std::string binaryHeader(const std::string& player) {
    std::string header("\r\n\r\n\0\r\nQUIT\n\x21\x11\x00\x0c", 16);
    std::array<unsigned char, 4> address{};
    inet_pton(AF_INET, player.c_str(), address.data());
    header.append(reinterpret_cast<const char*>(address.data()), 4);
    header.append("\x7f\x00\x00\x01\x9c\x40\x01\xbb", 8);
    return header;
}

Json credentials(const std::string& password) {
    return {{"email", "rex@example.com"}, {"password", password}};
}

/// Whether the server serves the connection.
int signInAnonymously(LoopbackPeer& peer) {
    return peer.refusal("authenticateAnonymous", {{"anonymousId", randomToken()}, {"profileId", ""}});
}

/// Players that come through a load balancer, which names each one's address in a header.
class TrustedProxy : public testing::Test {
protected:
    LoopbackPeer& through(const std::string& header, const std::string& from = BALANCER) {
        return peers.emplace_back(server.port(), from, 0, header);
    }

    TestBackend server{{"--trust-proxy", BALANCER}};
    std::deque<LoopbackPeer> peers;
};

TEST_F(TrustedProxy, TheLimitsCountThePlayersBehindTheBalancerApart) {
    Json registration = credentials("sausages");
    registration["forceCreate"] = true;
    ASSERT_EQ(through(binaryHeader("127.0.0.20")).refusal("authenticateEmail", registration), 0);

    LoopbackPeer& thief = through(textHeader("127.0.0.30"));
    for (int guess = 0; guess < 10; ++guess) {
        ASSERT_EQ(thief.refusal("mergeEmail", credentials(fmt::format("{}", guess))), reason::WRONG_PASSWORD);
    }
    EXPECT_EQ(thief.refusal("mergeEmail", credentials("sausages")), reason::TOO_MANY_ATTEMPTS);
    // Counted by the balancer's own address, the owner would share the thief's limit.
    EXPECT_EQ(through(binaryHeader("127.0.0.20")).refusal("mergeEmail", credentials("sausages")), 0);
    EXPECT_EQ(through(textHeader("127.0.0.30")).refusal("mergeEmail", credentials("sausages")),
              reason::TOO_MANY_ATTEMPTS)
        << "on a new connection too";
}

TEST_F(TrustedProxy, OnlyTheBalancerSpeaksForOthersAndItMustDoSoProperly) {
    // From anyone else a header is not looked for, so it spoils the handshake.
    EXPECT_THROW(through(textHeader("127.0.0.20"), "127.0.0.3"), std::runtime_error);
    EXPECT_EQ(signInAnonymously(peers.emplace_back(server.port(), "127.0.0.3")), 0);

    std::string tooShort = binaryHeader("127.0.0.20").substr(0, 20);
    tooShort[15] = 4;  // too short for the addresses that it says it holds
    for (const std::string& wrong :
         {std::string(), std::string("PROXY TCP4 127.0.0.999 127.0.0.1 1 2\r\n"),
          std::string("PROXY TCP4 127.0.0.20 127.0.0.1 1\r\n"), "PROXY " + std::string(120, '1'), tooShort}) {
        EXPECT_THROW(through(wrong), std::runtime_error) << testing::PrintToString(wrong);
    }
    // The balancer's own checks name nobody, and are served as itself.
    EXPECT_EQ(signInAnonymously(through("PROXY UNKNOWN\r\n")), 0);
    EXPECT_EQ(signInAnonymously(through(binaryHeader("127.0.0.20"))), 0);
}

TEST_F(TrustedProxy, AHeaderThatNeverEndsIsGivenUpOn) {
    const int balancer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET};
    sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(server.port())};
    inet_pton(AF_INET, BALANCER, &local.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    setsockopt(balancer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ASSERT_EQ(bind(balancer, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    ASSERT_EQ(connect(balancer, reinterpret_cast<const sockaddr*>(&remote), sizeof remote), 0);
    ASSERT_EQ(send(balancer, "PROXY TCP4 ", 11, MSG_NOSIGNAL), 11);

    const auto start = std::chrono::steady_clock::now();
    char letter = 0;
    EXPECT_EQ(recv(balancer, &letter, 1, 0), 0) << "closed";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    close(balancer);
}

}  // namespace
}  // namespace qm
