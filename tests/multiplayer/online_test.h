#pragma once

#include <gmock/gmock.h>

#include "flow/scoring/point_controller.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/rooms/room_connector.h"
#include "platform/realtime/realtime.h"
#include "support/online_party.h"
#include "support/room_bot.h"

namespace qm {

/// Whole games that meet on a real server, and a bot to meet them there.
class OnlineTest : public testing::Test, protected OnlineParty {
protected:
    RoomBot bot() const { return RoomBot(server.port(), MultiplayerConfigData::Version); }
    /// A public rounds room, as the game would ask for it.
    static wire::CreateRoom roomOf(const std::string& name, int maxPlayers, const std::string& level = "House_0_0") {
        const RoomProperties properties{{"C0", level}, {"C1", 1}, {"C2", 2}, {"C3", 0}};
        return {name, RoomConnector::SQL_LOBBY_NAME, {maxPlayers, true, properties, {"C0", "C1", "C2", "C3"}}};
    }

    static int points() { return PointController::Instance()->Points(); }
};

}  // namespace qm
