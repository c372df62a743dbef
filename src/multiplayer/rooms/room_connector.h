#pragma once

#include <vector>

#include "platform/realtime/wire/room_types.h"
#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

/// Asks the server for a room. Names are compared without regard to case.
class RoomConnector : public Component {
public:
    static constexpr const char* SQL_LOBBY_NAME = "mainSqlLobby";

    static RoomProperties GetLevelProperties(const LevelParams& level, bool isTimeChallenge, int tier, bool isPrivate);
    static std::vector<std::string> GetLobbyProperties();
    static std::string GetLevelFilter(const std::vector<LevelParams>& availableLevels, bool isTimeChallenge, int tier,
                                      bool isPrivate);

    /// Joins a public rounds room on one of the levels; when there is none, creates one on the backup level.
    void ConnectToRandom(const std::vector<LevelParams>& availableLevels, const LevelParams& backupRandomedLevel,
                         int tier);
    void CreateCustom(const LevelParams& level, bool isTimeChallenge, bool isPrivate, const std::string& roomName,
                      int tier);
    void JoinCustom(const std::string& roomName);

private:
    void onCreate() override;
    void createFallbackRoom();

    LevelParams backupRandomedLevel;
    int tier = 0;
};

}  // namespace qm
