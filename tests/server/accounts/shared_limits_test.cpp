#include <array>
#include <deque>

#include <gmock/gmock.h>

#include "platform/cloud/wire/protocol.h"
#include "support/loopback_peer.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using namespace cloudwire;

Json credentials(const std::string& password) {
    return {{"email", "rex@example.com"}, {"password", password}};
}

std::string address(int last) {
    return fmt::format("127.0.0.{}", last);
}

/// Two account servers on one database, which a player may reach in turns.
class SharedLimits : public testing::Test {
protected:
    LoopbackPeer& at(int server, int from) { return peers.emplace_back(servers[server].port(), address(from)); }

    TestDatabase database;
    std::array<TestBackend, 2> servers{TestBackend(database), TestBackend(database)};
    std::deque<LoopbackPeer> peers;
};

TEST_F(SharedLimits, AGuessingStormSpreadOverBothServersIsHeldAsOnOne) {
    Json registration = credentials("sausages");
    registration["forceCreate"] = true;
    ASSERT_EQ(at(0, 2).refusal("authenticateEmail", registration), 0);

    std::map<int, int> answers;
    for (int last = 3; last < 13; ++last) {
        std::array<LoopbackPeer*, 2> thief = {&at(0, last), &at(1, last)};
        for (int guess = 0; guess < 12; ++guess) {
            ++answers[thief[guess % 2]->refusal("mergeEmail", credentials(fmt::format("{}", guess)))];
        }
    }
    EXPECT_EQ(answers[reason::WRONG_PASSWORD], 30) << "however many servers take part";
    EXPECT_EQ(answers[reason::TOO_MANY_ATTEMPTS], 90);
    // The owner's address is known to both, and a stranger's to neither.
    EXPECT_EQ(at(1, 2).refusal("mergeEmail", credentials("sausages")), 0);
    EXPECT_EQ(at(1, 13).refusal("mergeEmail", credentials("sausages")), reason::TOO_MANY_ATTEMPTS);
    EXPECT_EQ(at(0, 13).refusal("mergeEmail", credentials("sausages")), reason::TOO_MANY_ATTEMPTS);

    // One address's own limit is shared too: ten guesses in all at one account.
    registration["email"] = "fido@example.com";
    ASSERT_EQ(at(1, 20).refusal("authenticateEmail", registration), 0);
    std::map<int, int> ownLimit;
    for (int guess = 0; guess < 12; ++guess) {
        ++ownLimit[at(guess % 2, 21).refusal("mergeEmail", {{"email", "fido@example.com"}, {"password", "x1234567"}})];
    }
    EXPECT_EQ(ownLimit[reason::WRONG_PASSWORD], 10);
}

}  // namespace
}  // namespace qm
