#include <chrono>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"
#include "support/account_client.h"
#include "support/loopback_peer.h"

namespace qm {
namespace {

using namespace cloudwire;
using Clock = std::chrono::steady_clock;

Json credentials(const std::string& email, const std::string& password) {
    return {{"email", email}, {"password", password}};
}

std::string address(int last) {
    return fmt::format("127.0.0.{}", last);
}

/// The account server as players elsewhere on the internet see it: each comes from an address of its own.
class Strangers : public testing::Test {
protected:
    Strangers() = default;
    explicit Strangers(std::vector<std::string> arguments) : server(std::move(arguments)) {}

    LoopbackPeer& from(int last) { return peers.emplace_back(server.port(), address(last)); }

    TestBackend server;
    std::deque<LoopbackPeer> peers;
};

TEST_F(Strangers, AGuessingStormFromManyAddressesStaysSlowAndLeavesTheOwnerIn) {
    from(2).call("authenticateEmail", {{"email", "rex@example.com"}, {"password", "sausages"}, {"forceCreate", true}});
    std::mutex mutex;
    std::map<int, int> answers;
    std::vector<std::jthread> storm;
    for (int last = 3; last < 13; ++last) {
        storm.emplace_back([&, &thief = from(last)] {
            for (int guess = 0; guess < 12; ++guess) {
                const int reason =
                    thief.refusal("mergeEmail", credentials("rex@example.com", fmt::format("{}", guess)));
                const std::lock_guard lock(mutex);
                ++answers[reason];
            }
        });
    }
    const auto held = [&] {
        const std::lock_guard lock(mutex);
        return answers[reason::TOO_MANY_ATTEMPTS];
    };
    for (const Clock::time_point end = Clock::now() + std::chrono::seconds(20); held() < 20 && Clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(from(2).refusal("mergeEmail", credentials("rex@example.com", "sausages")), 0) << "during the storm";
    storm.clear();
    EXPECT_EQ(from(2).refusal("authenticateEmail", credentials("rex@example.com", "sausages")), 0);
    EXPECT_EQ(answers[reason::WRONG_PASSWORD], 30) << "however many addresses take part";
    EXPECT_EQ(answers[reason::TOO_MANY_ATTEMPTS], 90);

    // Another address is a stranger until the storm has passed, even with the right password.
    EXPECT_EQ(from(13).refusal("mergeEmail", credentials("rex@example.com", "sausages")), reason::TOO_MANY_ATTEMPTS);
    server.shiftClock(61);
    EXPECT_EQ(from(13).refusal("mergeEmail", credentials("rex@example.com", "sausages")), 0);
}

/// With passwords hashed as a server does unless told otherwise, since the time that a refusal takes is the point, and
/// at a cost that its host set apart from that, which the hash for an unknown address must follow.
class StrangersAtACost : public Strangers, public testing::WithParamInterface<std::vector<std::string>> {
protected:
    StrangersAtACost() : Strangers(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Passwords, StrangersAtACost,
                         testing::Values(SHIPPED_PASSWORDS,
                                         std::vector<std::string>{"--password-memory", "16", "--password-passes", "1"}),
                         [](const auto& cost) { return fmt::format("Mib{}Passes{}", cost.param[1], cost.param[3]); });

TEST_P(StrangersAtACost, AnUnknownAddressIsRefusedAsSlowlyAsAKnownOne) {
    from(2).call("authenticateEmail", {{"email", "rex@example.com"}, {"password", "sausages"}, {"forceCreate", true}});
    LoopbackPeer& prober = from(3);
    std::vector<double> known;
    std::vector<double> unknown;
    const auto time = [&](std::vector<double>& into, const std::string& email, int expected) {
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(prober.refusal("mergeEmail", credentials(email, "biscuits")), expected);
        into.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    for (int round = 0; round < 9; ++round) {
        time(known, "rex@example.com", reason::WRONG_PASSWORD);
        time(unknown, fmt::format("nobody{}@example.com", round), reason::UNKNOWN_IDENTITY);
    }
    // The quickest of each is what the server itself spent: a busy machine only ever adds to a refusal's time.
    const double typical = std::ranges::min(known);
    const double stranger = std::ranges::min(unknown);
    std::cout << fmt::format("quickest refusals: {:.1f} ms for a registered address, {:.1f} ms for an unknown one\n",
                             typical, stranger);
    // A server that skips the hash for an unknown address is ten times quicker, and one that hashes it at a cost other
    // than its host's several times quicker or slower.
    EXPECT_GT(stranger, typical / 2);
    EXPECT_LT(stranger, typical * 2);
}

TEST_F(Strangers, AnAnonymousIdWithoutItsProfileIdTakesNothingOver) {
    LoopbackPeer& owner = from(2);
    Json ids = {{"anonymousId", randomToken()}, {"profileId", ""}};
    ids["profileId"] = owner.call("authenticateAnonymous", ids)["data"]["profileId"];
    ASSERT_EQ(owner.refusal("updateAttributes", {{"attributes", {{"coat", "brown"}}}}), 0);

    for (const std::string& profile : {std::string(), randomToken()}) {
        LoopbackPeer& thief = from(3);
        const Json reply =
            thief.call("authenticateAnonymous", {{"anonymousId", ids["anonymousId"]}, {"profileId", profile}});
        EXPECT_EQ(reply["status"], status::IDENTITY) << '"' << profile << '"';
        EXPECT_EQ(thief.refusal("readAttributes"), reason::NO_SESSION);
    }
    LoopbackPeer& again = from(2);
    EXPECT_EQ(again.refusal("authenticateAnonymous", ids), 0);
    EXPECT_EQ(again.call("readAttributes")["data"]["attributes"]["coat"], "brown");
}

}  // namespace
}  // namespace qm
