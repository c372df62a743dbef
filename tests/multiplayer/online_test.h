#pragma once

#include <gmock/gmock.h>

#include "flow/scoring/point_controller.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/rooms/room_connector.h"
#include "platform/realtime/realtime.h"
#include "support/online_visit.h"
#include "support/room_bot.h"

namespace qm {

/// A real server, for whole games to meet on.
class OnlineTest : public testing::Test {
protected:
    static constexpr std::array NAMES{"Ada", "Bo", "Cy"};

    /// Runs the script for each of the players, who starts at the multiplayer selection, connected and named.
    void play(int players, const std::function<void(Guest&, Playthrough&)>& script) {
        const auto visit = [&](Guest& guest) {
            SCOPED_TRACE(NAMES[guest.index()]);
            Playthrough game = Playthrough::atMenu(onlineLaunch(guest, server));
            if (beforeConnecting) beforeConnecting(guest);
            goOnline(game, NAMES[guest.index()]);
            script(guest, game);
        };
        Guest::party(players, visit, HasFailure);
    }

    /// Two players enter by quick play, `master` first.
    static void quickPlay(Guest& guest, Playthrough& game, int master = 0) {
        for (const int turn : {master, 1 - master}) {
            if (guest.index() == turn) {
                game.click("QuickPlay");
                waitForRoom(game);
            }
            guest.meet(game);
        }
    }

    RoomBot bot() const { return RoomBot(server.port(), MultiplayerConfigData::Version); }
    /// A public rounds room, as the game would ask for it.
    static wire::CreateRoom roomOf(const std::string& name, int maxPlayers, const std::string& level = "House_0_0") {
        const RoomProperties properties{{"C0", level}, {"C1", 1}, {"C2", 2}, {"C3", 0}};
        return {name, RoomConnector::SQL_LOBBY_NAME, {maxPlayers, true, properties, {"C0", "C1", "C2", "C3"}}};
    }

    static int points() { return PointController::Instance()->Points(); }

    OnlineServer server;
    std::function<void(Guest&)> beforeConnecting;
};

}  // namespace qm
