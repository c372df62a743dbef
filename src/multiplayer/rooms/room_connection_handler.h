#pragma once

#include "platform/scene/component.h"

namespace qm {

class MultiplayerGameflowController;

/// Watches the connection while a level runs: a lost one, or a pause of the application, ends the visit.
class RoomConnectionHandler : public Component {
private:
    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void onDisconnected();

    Ref<MultiplayerGameflowController> gameflow;
    bool intentionalDisconnect = false;
};

}  // namespace qm
