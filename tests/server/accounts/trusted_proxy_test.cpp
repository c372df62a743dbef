#include <array>
#include <deque>

#include <arpa/inet.h>
#include <gmock/gmock.h>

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

    for (const std::string& wrong : {std::string(), std::string("PROXY TCP4 127.0.0.999 127.0.0.1 1 2\r\n"),
                                     std::string("PROXY TCP4 127.0.0.20 127.0.0.1 1\r\n"),
                                     "PROXY " + std::string(120, '1'), binaryHeader("127.0.0.20").substr(0, 20)}) {
        EXPECT_THROW(through(wrong), std::runtime_error) << testing::PrintToString(wrong);
    }
    // The balancer's own checks name nobody, and are served as itself.
    EXPECT_EQ(signInAnonymously(through("PROXY UNKNOWN\r\n")), 0);
    EXPECT_EQ(signInAnonymously(through(binaryHeader("127.0.0.20"))), 0);
}

}  // namespace
}  // namespace qm
