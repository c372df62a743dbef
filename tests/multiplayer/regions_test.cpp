/*
 * Runs the game against several servers on one machine: one that keeps accounts only, and a rooms
 * server for each region, with a proxy that makes the way to Europe slow. The tests check that the
 * region which answers fastest is joined and remembered, that a choice by hand overrides it, and
 * that a changed address makes the game measure again. The last test needs no game and asks each
 * half of the server for what belongs to the other.
 */
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/network_region_manager.h"
#include "multiplayer/network_utils.h"
#include "multiplayer/online_test.h"
#include "platform/prefs/prefs.h"
#include "support/account_client.h"
#include "support/lossy_proxy.h"
#include "support/sandbox.h"

namespace qm {
namespace {

/// One that quick play of the House would join.
wire::CreateRoom publicRoom(const std::string& name, int maxPlayers) {
    const RoomProperties properties{{"C0", "House_0_0"}, {"C1", 1}, {"C2", 2}, {"C3", 0}};
    return {name, RoomConnector::SQL_LOBBY_NAME, {maxPlayers, true, properties, {"C0", "C1", "C2", "C3"}}};
}

// Tries a single connection on loopback. A port without a TCP listener refuses it, and that gives
// false.
bool acceptsTcp(std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool accepted = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return accepted;
}

/// Accounts on a server of their own, and a rooms server of its own for Europe and for America. Europe's is reached
/// over a slower line, though the game lists it first.
class RegionServers : public testing::Test {
protected:
    // The members below are built before this body runs, so their ports are known here. The game
    // is told the proxy's port for Europe, not that of the server behind it.
    RegionServers() {
        accounts.setProperties({{"multiplayer_roundTime", "60"},
                                {"rooms_server_eu", fmt::format("127.0.0.1:{}", farEurope.port())},
                                {"rooms_server_us", america.address()}});
    }

    RegionServer europe{"eu"};
    RegionServer america{"us"};
    // Declared after europe, whose port it needs, and so destroyed before it. The delay of 0.15 s
    // counts in both directions, about 300 ms for a round trip, which the check for at least 250
    // relies on.
    LossyProxy farEurope{europe.port(), 0.15, 0};
    OnlineServer accounts{{"--accounts-only"}};
};

bool connectedTo(std::string_view region) {
    return NetworkUtils::IsConnected() && NetworkUtils::CurrentRegion() == region;
}

TEST_F(RegionServers, QuickPlayFindsOnlyItsRegionsRoomsAndTheRegionThatAnswersFirstIsTheBest) {
    Guest::party(
        2,
        [&](Guest& guest) {
            SCOPED_TRACE(OnlineParty::NAMES[guest.index()]);
            Playthrough game = Playthrough::atMenu(onlineLaunch(guest, accounts));
            goOnline(game, OnlineParty::NAMES[guest.index()]);
            if (guest.index() == 0) {
                EXPECT_EQ(game.label("Region"), "[u]Connected[/u][u] to: US[/u]");
                EXPECT_EQ(prefs().getString(Realtime::BEST_REGION_KEY), "us");
                EXPECT_TRUE(prefs().hasKey("cached_rooms_server_us"));

                // Both rooms would suit quick play, and Europe's is the older.
                RoomBot european(europe.port(), MultiplayerConfigData::Version);
                european.request(publicRoom("paris", 6));
                RoomBot american(america.port(), MultiplayerConfigData::Version);
                american.request(publicRoom("boston", 6));
                game.click("QuickPlay");
                waitForRoom(game);
                EXPECT_EQ(realtime().room()->name, "boston");
                // The first of two meetings. The other guest has two as well, one before it opens
                // the region list and one after it has joined paris, and the counts must stay
                // equal.
                guest.meet(game);
                // Until the other player has been to Europe.
                guest.meet(game);
                // Each bot made its room and is player 1 there, so the next to enter is 2: this
                // guest in boston, the other in paris.
                EXPECT_EQ(european.take<wire::PlayerEntered>().player, 2);
                EXPECT_EQ(american.take<wire::PlayerEntered>().player, 2);
                return;
            }
            guest.meet(game);
            // Japan's rooms would be on the accounts server, which has none: the others are measured again.
            game.click("Region").click("jp").click("CloseRegions");
            game.waitUntil(
                "another region", [] { return connectedTo("us"); }, 240s);

            game.click("Region").click("eu").click("CloseRegions");
            game.waitUntil(
                "Europe", [] { return connectedTo("eu"); }, 240s);
            EXPECT_GE(realtime().roundTripTime(), 250);
            game.click("QuickPlay");
            waitForRoom(game);
            EXPECT_EQ(realtime().room()->name, "paris");
            guest.meet(game);
        },
        testing::Test::HasFailure);
}

TEST(RegionChoice, RegionsThatMovedAreMeasuredAgain) {
    const RegionServer europe("eu");
    const RegionServer america("us");
    const LossyProxy farEurope(europe.port(), 0.2, 0);
    Sandbox game{{.network = {.server = fmt::format("127.0.0.1:{}", farEurope.port()), .offline = false}}};
    const auto connect = [&] {
        realtime().connectToBestRegion("test");
        // A failed look sleeps for 2 ms and then yields false, so that the network gets real time
        // between the looks.
        game.waitUntil(
            "a connection", [] { return realtime().connectedAndReady() || (std::this_thread::sleep_for(2ms), false); },
            240s);
        const RegionCode region = realtime().region();
        realtime().disconnect();
        game.frames();
        return region;
    };
    // As when every region was on the one server.
    realtime().rememberBestRegion(RegionCode::eu);
    // A new address, set after eu was remembered, makes that memory stale. The regions are
    // measured again, and us wins because eu is behind the delay of 0.2 s.
    NetworkRegionManager::SetRoomsServer("us", america.address());
    EXPECT_EQ(connect(), RegionCode::us);
    EXPECT_EQ(prefs().getString(Realtime::BEST_REGION_KEY), "us");
    // The address changes first and the choice is remembered after it. In the other order the
    // choice would be dropped, as it was above.
    NetworkRegionManager::SetRoomsServer("eu", fmt::format("127.0.0.1:{}", europe.port()));
    realtime().rememberBestRegion(RegionCode::eu);
    EXPECT_EQ(connect(), RegionCode::eu) << "a region that the player chose stands while the regions stay";
}

TEST(ServerHalves, RoomsAloneKeepNoDataAndAccountsAloneHaveNoRooms) {
    const RegionServer rooms("au");
    RoomBot bot(rooms.port());
    EXPECT_GT(bot.request(publicRoom("den", 2)), 0);
    EXPECT_FALSE(acceptsTcp(rooms.port()));
    EXPECT_TRUE(std::filesystem::is_empty(rooms.dataFolder()));

    const TestBackend accounts({"--accounts-only"});
    EXPECT_FALSE(AccountClient(accounts).authenticate().token.empty());
    EXPECT_TRUE(std::filesystem::exists(accounts.dataFolder() / "accounts.db"));
    // The bot connects while it is being constructed, so a server without rooms already shows in
    // the constructor.
    EXPECT_THROW(RoomBot{accounts.port()}, std::runtime_error);
}

}  // namespace
}  // namespace qm
