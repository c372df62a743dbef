#pragma once

#include <string>

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class ConnectionDialog;
class ReconnectDialog;

/// Turns the choice in `MultiplayerGameConfig` into a room and the room into its level, or says why that failed.
class RoomConnectionController : public Component {
public:
    /// Shown, once, when the selection scene next opens.
    static inline std::string ErrorMsg;

    static void describe(Type<RoomConnectionController>& type);

    /// The level only matters for creating a room.
    void TryToConnect(const LevelParams& level) { startRoutine(tryToConnect(level)); }

private:
    void onCreate() override;
    void onStart() override { startRoutine(tryShowDialog()); }

    Routine tryShowDialog();
    Routine tryToConnect(LevelParams level);
    void requestRoom(const LevelParams& level) const;
    void enterRoom();
    void explainFailedJoin(int code);

    Ref<qm::ConnectionDialog> ConnectionDialog;
    Ref<qm::ReconnectDialog> ReconnectDialog;
    float RetryDelay = 2;
};

}  // namespace qm
