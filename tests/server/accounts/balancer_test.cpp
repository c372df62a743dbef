/*
 * Runs two account servers behind a load balancer and checks that players notice neither which one
 * answers nor that one has died. The first test saves from several threads, kills a server in the
 * middle and reads every acknowledged save back through the balancer. The second spreads password
 * guesses over both servers to show that limits are shared between them yet kept apart by player
 * address. Both rely on the common database, which holds the accounts and sessions.
 */
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <iostream>
#include <numeric>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/wire/protocol.h"
#include "platform/cloud/wire/secrets.h"
#include "support/load_balancer.h"
#include "support/loopback_peer.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using namespace cloudwire;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Two account servers on one database, with one certificate, that the players only reach through the balancer.
class Balanced : public testing::Test {
protected:
    // Hands out references that callers keep using, and a deque leaves them valid when it grows at
    // the end.
    LoopbackPeer& from(const std::string& address) { return peers.emplace_back(balancer.port(), address); }

    TestDatabase database;
    TestBackend first{database, LoadBalancer::serverOptions()};
    // Takes the first server's data folder, so the first must be built before it. The balancer in
    // turn needs both ports.
    TestBackend second{database, LoadBalancer::serverOptions(first.dataFolder())};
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
    // Each thread writes only the slot of its own index, so these arrays need no lock. The shared
    // count is atomic because the main thread polls it during the saves.
    std::array<std::vector<int>, PLAYERS> saved;
    std::array<int, PLAYERS> reconnections{};
    {
        // The threads are joined when this block ends, so the results below are read after the
        // last write.
        std::vector<std::jthread> players;
        players.reserve(PLAYERS);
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
                            // A failed connection is tried again after a short pause without
                            // advancing the save. The deadline of 60 seconds keeps this from going
                            // on forever.
                            std::this_thread::sleep_for(50ms);
                            continue;
                        }
                    }
                    const Json attribute = {{fmt::format("save{}", save), fmt::format("{}", save)}};
                    const int reason = connection->refusal("updateAttributes", {{"attributes", attribute}});
                    if (reason == 0) {
                        // The number advances only on an acknowledgement, so a refused save is
                        // repeated under the same name and value, which does no harm if it had
                        // been stored after all.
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
        // Waits for 4 * 40 / 3 = 53 of the 160 saves, so that the server dies with work both
        // behind and ahead of it.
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
        // The session was opened before the server died, and its token still has to work on the
        // one that remains.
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
    // With a separate count on each server, 12 guesses would be 6 on each and none would be
    // stopped. Ten wrong answers and two refusals show one common count.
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
