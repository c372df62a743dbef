#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "neighbour.h"
#include "support/server_process.h"

namespace qm {
namespace {

using namespace wire;

const std::string LOBBY = "mainSqlLobby";

CreateRoom levelRoom(std::string name, std::string level, int isPrivate = 0) {
    return {std::move(name),
            LOBBY,
            {6, true, {{"C0", std::move(level)}, {"C1", 1}, {"C2", 2}, {"C3", isPrivate}}, {"C0", "C1", "C2", "C3"}}};
}

std::string loopback(int third, int fourth) {
    return "127.0." + std::to_string(third) + "." + std::to_string(fourth);
}

/// Two players from addresses of their own meet in a room, or the test fails.
void twoPlayersMeet(std::uint16_t port, const std::string& room) {
    Neighbour host(loopback(1, 1), port), guest(loopback(1, 2), port);
    ASSERT_EQ(host.connect(1, 5), 1);
    ASSERT_EQ(guest.connect(1, 5), 1);
    host.greet(*host.peers().begin());
    guest.greet(*guest.peers().begin());
    EXPECT_EQ(host.request(*host.peers().begin(), levelRoom(room, "House_0_0")), 1);
    EXPECT_EQ(guest.request(*guest.peers().begin(), JoinRoom{room}), 2);
}

TEST(RoomLimits, AddressesThatTakeAllTheyCanLeaveRoomForAFourth) {
    ServerProcess server;
    // Between them they ask for more than the server has slots.
    std::vector<std::unique_ptr<Neighbour>> greedy;
    for (int address = 2; address <= 4; ++address) {
        greedy.push_back(std::make_unique<Neighbour>(loopback(0, address), server.port(), 1400));
        greedy.back()->connect(1400, 0);
    }
    // Each address keeps its connections alive from a thread of its own, as its own client would; a silent one would
    // soon be given up, and its share with it.
    std::vector<int> greeted(greedy.size());
    {
        std::vector<std::jthread> addresses;
        for (std::size_t index = 0; index < greedy.size(); ++index) {
            addresses.emplace_back([&, index] {
                greedy[index]->settle(1.5);
                greeted[index] = greedy[index]->greetAll(0.5);
            });
        }
    }
    for (const int count : greeted) EXPECT_EQ(count, 4);

    const std::jthread holding([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& neighbour : greedy) neighbour->settle(0.02);
        }
    });
    twoPlayersMeet(server.port(), "den");
}

TEST(RoomLimits, TheShareOfAnAddressIsASettingAndSoIsItsRateOfConnecting) {
    ServerProcess server({"--room-clients-per-address", "2", "--room-connects-per-address", "3"});
    Neighbour greedy(loopback(0, 2), server.port(), 16);
    greedy.connect(8, 0);
    greedy.settle(1);
    EXPECT_EQ(greedy.greetAll(0.5), 2);

    // Of its three connections in 20 seconds, two are spent.
    greedy.leave();
    greedy.connect(2, 0);
    greedy.settle(1.5);
    EXPECT_EQ(greedy.greetAll(0.5), 1);
    twoPlayersMeet(server.port(), "den");
}

TEST(RoomLimits, RequestsForConnectionsThatAreNeverCompletedKeepNobodyOut) {
    for (const int addresses : {1, 5000}) {
        ServerProcess server;
        knock(server.port(), 5000, addresses);
        const double start = steadySeconds();
        twoPlayersMeet(server.port(), "den");
        EXPECT_LT(steadySeconds() - start, 2) << addresses << " addresses";
    }

    // One address that never stops asking.
    ServerProcess server;
    const std::jthread flood([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) knock(server.port(), 2000, 1);
    });
    const double start = steadySeconds();
    twoPlayersMeet(server.port(), "den");
    EXPECT_LT(steadySeconds() - start, 2);
    Neighbour player(loopback(1, 3), server.port());
    ASSERT_EQ(player.connect(1, 5), 1);
    const int peer = *player.peers().begin();
    player.greet(peer);
    double slowest = 0;
    for (int time = 0; time < 50; ++time) slowest = std::max(slowest, player.answerTime(peer));
    EXPECT_LT(slowest, 0.25);
}

/// As long as the filter can be, with that comparison last.
std::string longFilterEndingIn(const std::string& comparison) {
    std::string filter = "C9 = 0";
    while (filter.size() + comparison.size() + 14 < MAX_FILTER_BYTES) filter += " OR C9 = 0";
    return filter + " OR " + comparison;
}

TEST(RoomLimits, ASearchGivesUpAfterAFixedAmountOfWorkAndAStormOfThemLeavesTheOthersAnswered) {
    ServerProcess server;
    // Four hundred rooms, from a hundred addresses, and one more that a search comes to last.
    std::vector<std::unique_ptr<Neighbour>> hosts;
    for (int address = 1; address <= 100; ++address) {
        // The hosts so far keep their connections alive meanwhile.
        for (const auto& host : hosts) host->settle(0);
        hosts.push_back(std::make_unique<Neighbour>(loopback(4, address), server.port()));
        ASSERT_EQ(hosts.back()->connect(4, 5), 4);
        for (const int peer : hosts.back()->peers()) {
            hosts.back()->greet(peer);
            hosts.back()->request(peer, levelRoom("", "House_0_" + std::to_string(peer)));
        }
    }
    for (const auto& host : hosts) host->settle(0);
    hosts.push_back(std::make_unique<Neighbour>(loopback(5, 3), server.port()));
    Neighbour& last = *hosts.back();
    ASSERT_EQ(last.connect(1, 5), 1);
    last.greet(*last.peers().begin());
    last.request(*last.peers().begin(), levelRoom("zzz", "Target"));
    // The hosts stay, and answer, until the end.
    const std::jthread keeper([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& host : hosts) host->settle(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    Neighbour player(loopback(5, 1), server.port());
    ASSERT_EQ(player.connect(1, 5), 1);
    const int playerPeer = *player.peers().begin();
    player.greet(playerPeer);
    EXPECT_EQ(player.request(playerPeer, JoinRandomRoom{LOBBY, longFilterEndingIn(R"(C0 = "Target")")}),
              RoomError::NO_MATCH);
    EXPECT_EQ(player.request(playerPeer, JoinRandomRoom{LOBBY, R"(C0 = "Target")"}), 2);

    std::atomic<bool> stormRaging = false;
    const std::jthread stormer([&](const std::stop_token& stop) {
        Neighbour storm(loopback(5, 2), server.port(), 500);
        storm.connect(500, 2);
        for (const int peer : storm.peers()) storm.send(peer, Hello{.gameVersion = "test"});
        const std::string matchesNothing = longFilterEndingIn("C0 = 0");
        for (int search = 0; search < 2000 && !storm.peers().empty();) {
            for (const int peer : storm.peers()) {
                if (search++ < 2000) storm.send(peer, JoinRandomRoom{LOBBY, matchesNothing});
            }
        }
        stormRaging = true;
        // For three seconds, or until the player has been measured.
        storm.settle(3, stop);
    });
    // The player keeps its connection alive meanwhile.
    for (const double deadline = steadySeconds() + 10; !stormRaging && steadySeconds() < deadline;)
        player.settle(0.001);
    double slowest = 0;
    for (int time = 0; time < 20; ++time) slowest = std::max(slowest, player.answerTime(playerPeer));
    EXPECT_LT(slowest, 0.25);
    const double start = steadySeconds();
    EXPECT_GT(player.request(playerPeer, JoinRandomRoom{LOBBY, R"((C0 = "House_0_0") AND C1 = 1 AND C3 = 0)"}), 1);
    EXPECT_LT(steadySeconds() - start, 0.25);
}

}  // namespace
}  // namespace qm
